#pragma once
// The three scenes, in the order a player enters them.
namespace Utilities {

struct SceneName {
    static constexpr const char* Init = "init";
    static constexpr const char* Intro = "intro";
    static constexpr const char* Game = "game";
};

}  // namespace Utilities
