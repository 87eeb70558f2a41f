// Finding nodes from outside the game: name paths, what is drawn and in which order,
// whether a tap can operate a node and what text it shows.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/NodeQuery.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;
using widgettest::Box;

namespace {

using NodeQueryTest = testsupport::EngineTest;

std::vector<std::string> DrawnPaths() {
    std::vector<std::string> paths;
    for (GameObject* node : NodeQuery::DrawnNodes()) paths.push_back(NodeQuery::PathOf(*node));
    return paths;
}

TEST_F(NodeQueryTest, PathsMatchByTheirLastNames) {
    GameObject* footer = GameObject::Create("Footer", GameObject::Create("DefaultUI"));
    GameObject* heart = GameObject::Create("btnHeart", footer);
    EXPECT_EQ(NodeQuery::PathOf(*heart), "DefaultUI/Footer/btnHeart");
    struct Case {
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"btnHeart", true},          {"Footer/btnHeart", true},  {"DefaultUI/Footer/btnHeart", true},
        {"/DefaultUI/Footer/btnHeart", true}, {"/Footer/btnHeart", false}, {"oter/btnHeart", false},
        {"Heart", false},            {"Footer", false},          {"X/DefaultUI/Footer/btnHeart", false},
        {"", false},                 {"/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NodeQuery::PathEndsWith(*heart, c.pattern), c.matches) << c.pattern;
}

TEST_F(NodeQueryTest, DrawnNodesFollowTheDrawOrderAndLeaveOutWhatIsNotShown) {
    Canvas* top = Canvas::Create("Top", nullptr, 10);
    Canvas* bottom = Canvas::Create("Bottom", nullptr, 0);
    Box("A", top->gameObject(), {540, 960});
    Box("B", bottom->gameObject(), {540, 960});
    Box("Off", bottom->gameObject(), {540, 960})->SetActive(false);
    GameObject* faded = Box("Faded", bottom->gameObject(), {540, 960});
    faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Box("UnderFaded", faded, {0, 0});
    Canvas* hidden = Canvas::Create("Hidden", nullptr, 20);
    Box("C", hidden->gameObject(), {540, 960});
    hidden->SetEnabled(false);
    Step();
    EXPECT_EQ(DrawnPaths(), (std::vector<std::string>{"Bottom", "Bottom/B", "Top", "Top/A"}));
    // Several matches: the first drawn wins.
    Box("B", top->gameObject(), {540, 960});
    EXPECT_EQ(NodeQuery::FindDrawn("B")->parent(), bottom->gameObject());
    EXPECT_EQ(NodeQuery::FindDrawn("C"), nullptr);
}

TEST_F(NodeQueryTest, InteractableAndOwnText) {
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* yes = Box("Yes", canvas->gameObject(), {300, 960});
    auto* button = yes->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label", yes);
    label->AddComponent<Text>()->SetText("はい");
    GameObject* field = Box("Name", canvas->gameObject(), {700, 960});
    field->AddComponent<InputField>();
    GameObject* plain = Box("Plain", canvas->gameObject(), {540, 400});
    Step();

    EXPECT_TRUE(NodeQuery::IsInteractable(*yes));
    button->interactable = false;
    EXPECT_FALSE(NodeQuery::IsInteractable(*yes)) << "a disabled button";
    EXPECT_FALSE(NodeQuery::IsInteractable(*plain));
    EXPECT_FALSE(NodeQuery::IsInteractable(*label));
    EXPECT_EQ(NodeQuery::OwnText(*label), "はい");
    EXPECT_EQ(NodeQuery::OwnText(*field), "");
    EXPECT_EQ(NodeQuery::OwnText(*yes), std::nullopt) << "the label's text is its own, not the button's";
}

}  // namespace
