#pragma once
// The sibling title: its package id (asked of the platform for the visiting-heroine reward)
// and its link scheme.
namespace Utilities {

struct Salvora {
    static constexpr const char* BundleID = "jp.orVell.game.Salvora";
    static constexpr const char* URLScheme = "Salvora://";
};

}  // namespace Utilities
