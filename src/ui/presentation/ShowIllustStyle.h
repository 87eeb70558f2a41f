#pragma once
// The styles of the illustration show. Each value is the id of the card the style shows
// and matches SystemManager::SpecialEvent. The show itself lives with the shop floor
// (ShowIllust::Style is this type).
#include <cstdint>

enum class ShowIllustStyle : std::int32_t {
    LevelUp = 0,
    BirthDay = 16,
    Driving = 17,
    Illumination = 18,
    Salvora_Tevri = 20,
    TargetAmount_1 = 21,
    TargetAmount_2 = 22,
    Complete = 23,
};
