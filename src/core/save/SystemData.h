#pragma once
// The install's identity: two random GUID texts and the creation date. Nothing in the game
// reads them; they travel in the save file. SecretKey is a random per-install value, not a
// configured secret.
#include <optional>
#include <string>
#include <tuple>

#include "core/Json/JsonMembers.h"
#include "engine/DateTime.h"

struct SystemData {
    std::optional<std::string> DeviceID;
    std::optional<std::string> SecretKey;
    engine::DateTime CreatedDate;

    // SecretKey gets a fresh GUID first, then DeviceID another; CreatedDate is now.
    SystemData();

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("DeviceID", &SystemData::DeviceID),
                          Json::Member("SecretKey", &SystemData::SecretKey),
                          Json::Member("CreatedDate", &SystemData::CreatedDate)};
    }
};
