#pragma once
// The layout check of a screen's texts, for what a golden cannot say: every text drawn
// under a node stays inside its own rectangle, breaks no word of Latin script across
// lines, is drawn large enough to read, and lies clear of every other text drawn there.
// Texts scrolled out of their view are left out; only what shows of a partly scrolled
// text counts against its neighbours.
//
//   EXPECT_TRUE(testsupport::TextsFit(*menu->gameObject())) << "item shop, tab 2";
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace testsupport {

struct TextFitRules {
    // Smallest glyph size on screen, reference units (half of it in the default window).
    float minimumSize = 20;
    // How far glyphs may reach past an edge before it counts, reference units.
    float slack = 1;
};

// One line per fault: the node's path, the text and what is wrong with it.
std::vector<std::string> TextFaults(engine::GameObject& root, const TextFitRules& rules = {});

::testing::AssertionResult TextsFit(engine::GameObject& root, const TextFitRules& rules = {});

}  // namespace testsupport
