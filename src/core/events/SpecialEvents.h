#pragma once
// Whether a special event is due, a service of its own. Each event unlocks the
// illustration whose id is its value, and that record is what keeps it from coming again.
// SystemManager::SpecialEventCheck forwards here.
#include <cstdint>

class SaveData;

// Each value is the id of the illustration the event unlocks.
enum class SpecialEvent : std::int32_t {
    Noting = 0,
    Birthday = 16,
    Driving = 17,
    Illumination = 18,
    Kimono = 19,
    Salvora_Tevri = 20,
    TargetAmount_100000000 = 21,
    TargetAmount_300000000 = 22,
    Complete = 23,
};

namespace events {

// The event when it is due for this save, else Noting; an event whose illustration is
// recorded (in any state) never comes again. Changes nothing.
SpecialEvent Due(const SaveData& save, SpecialEvent event);

}  // namespace events
