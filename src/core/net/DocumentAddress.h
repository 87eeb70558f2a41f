#pragma once
// Addresses that a downloaded document names (a picture, a page): one given in full is the
// document's and must be https; a relative one sits beside the document and keeps the
// document's own origin, so a list read from the content folder can name the pictures
// next to it, as a list on the maker's server names its own. A relative address that
// climbs out of the document's folder ("..", or a path from the root) is no longer beside
// it and counts as the document's.
//
//   const auto list = engine::WebAddress::Configured(Utilities::PlayerSettingsValue::URL_BANNERS());
//   WWWKit::AddressInDocument(list, "banner.png");        // beside the list, its origin
//   WWWKit::AddressInDocument(list, "https://cdn/x.png"); // a downloaded address: https only
#include <string>

#include "engine/net/WebRequest.h"

namespace WWWKit {

engine::WebAddress AddressInDocument(const engine::WebAddress& document, const std::string& reference);

// reference is a relative address that stays inside the folder of the address it is read
// against: no scheme, not from the root, no ".." among its (percent-decoded) path steps.
bool StaysBesideDocument(const std::string& reference);

}  // namespace WWWKit
