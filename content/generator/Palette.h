#pragma once
// The placeholder art's one palette: a night-club navy, a rose, a gold and a few accents,
// so that every generated picture looks like it belongs to the same game.
#include "generator/Canvas.h"

namespace content::palette {

inline constexpr Rgba kNight{30, 36, 64, 255};
inline constexpr Rgba kNightLight{58, 66, 110, 255};
inline constexpr Rgba kRose{232, 93, 138, 255};
inline constexpr Rgba kRoseDeep{168, 52, 96, 255};
inline constexpr Rgba kGold{242, 193, 78, 255};
inline constexpr Rgba kGoldDeep{196, 140, 40, 255};
inline constexpr Rgba kTeal{59, 179, 166, 255};
inline constexpr Rgba kLavender{155, 140, 224, 255};
inline constexpr Rgba kCream{255, 244, 224, 255};
inline constexpr Rgba kInk{43, 43, 51, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kShade{0, 0, 0, 70};

// A stable accent for the n-th thing of a family (customers, stickers, cards).
inline Rgba Accent(int n) {
    static constexpr Rgba kAccents[] = {kRose, kGold, kTeal, kLavender, {240, 128, 80, 255}, {110, 180, 240, 255}};
    const int count = int(sizeof kAccents / sizeof kAccents[0]);
    return kAccents[((n % count) + count) % count];
}

}  // namespace content::palette
