#pragma once
// The visible node tree as JSON, for a script author to find what to tap:
//
//   {"frame": 120, "clock": "2026-12-24 21:00:02", "nodes": [
//     {"path":"DefaultUI/DefaultCanvas/DefaultDialog/Frame/YesNoButton/No","rect":[106.0,827.5,414.0,132.0],"active":true,"interactable":true},
//     {"path":".../YesNoButton/No/Label","rect":[...],"active":true,"interactable":false,"text":"いいえ"}
//   ]}
//
// The frame and the local clock, then one node a line, in draw order; rect is x, y, width, height in reference units (origin bottom-left,
// y up: what tap X Y takes).
#include <filesystem>
#include <string>

namespace app::play {

std::string VisibleTreeJson();
// Answers why not when the file cannot be written.
std::string WriteVisibleTree(const std::filesystem::path& file);

}  // namespace app::play
