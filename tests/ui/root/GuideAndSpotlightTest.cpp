// The guide (figure, message window, when the spotlight camera goes off) and the tutorial
// highlights (copy or move, layer, label text and place, reset with and without the guide).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/TutorialManager.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layers.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "ui/UiFixture.h"
#include "ui/message/MessageBox.h"

namespace {

// Calls the guide and the highlights through DefaultUI and reads the outcome from the root's
// objects. The spotlight camera, the guide and the spotlight layer are read separately because
// they go off at different times: a finished message turns the camera off but leaves the guide,
// while a highlight or a shown guide keeps the camera on.
class Guide : public uitest::UiTest {
protected:
    DefaultUI& Root() { return *DefaultUI::Instance(); }
    bool CameraOn() { return Root().cameraSpotlight->gameObject()->activeSelf(); }
    bool GuideShown() { return Root().boyCanvas->activeSelf(); }
    bool SpotlightShown() { return Root().spotlightCanvas->activeSelf(); }
    // Gives the name on track 0, or an empty string when nothing plays, so a comparison fails
    // plainly instead of reading through null.
    std::string FigureAnimation() {
        const auto* track = Root().boyAnimation->state().GetCurrent(0);
        return track ? track->animation() : "";
    }
    MessageBox& Box() { return *Root().messageBox; }
    // Types the page out with a tap, then taps past it.
    void TapThroughPage() {
        // Gives the page two frames to start typing, so the first tap completes the text and the
        // second one moves past it.
        Step(2);
        Tap(&Box());
        Step(2);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(Box().IsPageComplete());
        Tap(&Box());
        Step();
    }
    // A button-sized object on a scene canvas, like a floor or footer button.
    engine::GameObject* Target(const char* name, engine::Vec2 centre, engine::Vec2 size) {
        // The canvas is made on first use and shared by the later targets of the same test. Each
        // test gets a new fixture, so it starts out null.
        if (!scene) scene = engine::Canvas::Create("Scene", nullptr, 0)->gameObject();
        engine::GameObject* node = engine::GameObject::Create(name, scene);
        node->transform().anchoredPosition = centre;
        node->transform().sizeDelta = size;
        node->AddComponent<engine::Image>();
        // The child lets a test check that lifting an object also changes the layer of what is
        // inside it.
        engine::GameObject::Create("Child", node)->AddComponent<engine::Image>();
        return node;
    }
    engine::GameObject* scene = nullptr;
};

TEST_F(Guide, AWaiterMessageShowsTheFigureTalkingThenWaitingAndTurnsTheCameraOffWhenDone) {
    int finished = 0;
    DefaultUI::MessageText("Welcome!", [&] { ++finished; }, true);
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(GuideShown());
    EXPECT_TRUE(Root().boyAnimation->gameObject()->activeSelf());
    // After three frames the text is still being typed, so the figure talks; a second and a half
    // later the eight characters are out and it waits.
    Step(3);
    EXPECT_EQ(FigureAnimation(), "talk");
    Step(Frames(1.5));
    EXPECT_EQ(FigureAnimation(), "wait");
    // The page has typed itself out by now, so a single tap finishes the message.
    Tap(&Box());
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(CameraOn());
    EXPECT_TRUE(GuideShown());  // only CloseTutorial hides it
    // The window is still up, so it can be tapped again; the finish must not run a second time.
    Tap(&Box());
    Step();
    EXPECT_EQ(finished, 1);
    DefaultUI::CloseTutorial();
    EXPECT_FALSE(GuideShown());
}

TEST_F(Guide, AnOwnerMessageHidesTheFigureAndLeavesItsAnimationAlone) {
    DefaultUI::MessageText("...", {}, false);
    EXPECT_FALSE(Root().boyAnimation->gameObject()->activeSelf());
    // Taken after the message has started, so a later switch to talking or waiting would show as a
    // difference.
    const std::string before = FigureAnimation();
    Step(Frames(1));
    EXPECT_EQ(FigureAnimation(), before);
}

TEST_F(Guide, AMessageFinishedWhileSomethingIsHighlightedKeepsTheCameraOn) {
    // The camera serves both the message and the highlight, so the end of the message may not
    // switch it off while something is still lifted.
    DefaultUI::SpotlightUI(Target("Heart", {0, -800}, {200, 200}), "", true, true);
    int finished = 0;
    DefaultUI::MessageText("Tap", [&] { ++finished; }, true);
    TapThroughPage();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(CameraOn());
}

TEST_F(Guide, TheTutorialPagesOfTheCurrentSceneRunToTheirFinish) {
    // The floor scene with the most pages.
    std::map<int, std::size_t> pagesOf;
    // Counts the pages of each scene from GameIntro onwards; rows of earlier scenes are passed
    // over.
    for (const auto& row : Tabula::Tutorials::Instance().Rows)
        if (row._Scene >= int(TutorialManager::Scene::GameIntro)) ++pagesOf[row._Scene];
    const auto most = std::max_element(pagesOf.begin(), pagesOf.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // With a single page, a finish that ran too early, after the first page, could not be told
    // from a correct one.
    ASSERT_GT(most->second, 1u);
    TutorialManager::SetScene(TutorialManager::Scene(most->first));
    const std::size_t pages = most->second;
    int finished = 0;
    DefaultUI::ShowTutorial([&] { ++finished; });
    EXPECT_TRUE(CameraOn());
    for (std::size_t i = 0; i < pages; ++i) {
        // Checked ahead of each page, so a finish that runs before the last page is reported with
        // the page it came on.
        EXPECT_EQ(finished, 0) << "page " << i;
        TapThroughPage();
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(CameraOn());
}

TEST_F(Guide, ACopyIsLiftedOntoTheSpotlightLayerAndTheOriginalStays) {
    engine::GameObject* original = Target("Button", {200, -300}, {240, 120});
    // Kept as a world position, because the copy gets another parent and local positions could not
    // be compared.
    const engine::Vec2 place = original->transform().position();
    DefaultUI::SpotlightUI(original, "", true, true);
    ASSERT_EQ(DefaultUI::spotLightObjects.size(), 1u);
    engine::GameObject* lifted = DefaultUI::spotLightObjects[0].Get();
    ASSERT_NE(lifted, original);
    EXPECT_EQ(original->parent(), scene);
    EXPECT_EQ(lifted->parent(), Root().spotlightCanvas.Get());
    EXPECT_NEAR(lifted->transform().position().x, place.x, 0.01);
    EXPECT_NEAR(lifted->transform().position().y, place.y, 0.01);
    EXPECT_EQ(lifted->transform().sizeDelta, original->transform().sizeDelta);
    EXPECT_EQ(lifted->layer(), engine::Layers::kSpotlight);
    // A child carries a layer of its own, so changing just the top object would leave the child on
    // the scene's layer.
    EXPECT_EQ(lifted->GetChild(0)->layer(), engine::Layers::kSpotlight);
    EXPECT_EQ(lifted->FindChild("SpotlightUI_TEXT"), nullptr);  // no text, no label
    EXPECT_TRUE(SpotlightShown());
    EXPECT_TRUE(CameraOn());
}

// What a highlight must cover, for every way a control is placed: a bar stretched along
// the screen's foot with its pivot at its bottom edge (the footer), a button inside it,
// a cell sized by a grid in a list drawn at 0.6 (a customer's product), and a row of a
// list lifted itself.
TEST_F(Guide, EveryHighlightLiesExactlyOnItsOriginal) {
    engine::GameObject* canvas = engine::Canvas::Create("Scene", nullptr, 0)->gameObject();
    engine::GameObject* bar = engine::GameObject::Create("Bar", canvas);
    // Anchors from (0, 0) to (1, 0) stretch the bar along the foot of its parent. A width delta of
    // 0 then means the parent's full width, and 210 is the height.
    bar->transform().anchorMin = {0, 0};
    bar->transform().anchorMax = {1, 0};
    bar->transform().pivot = {0.5f, 0};
    bar->transform().sizeDelta = {0, 210};
    bar->AddComponent<engine::Image>();
    engine::GameObject* button = engine::GameObject::Create("Button", bar);
    button->transform().anchorMin = button->transform().anchorMax = {0.5f, 0};
    button->transform().anchoredPosition = {238, 105};
    button->transform().sizeDelta = {184, 150};
    button->AddComponent<engine::Image>();

    engine::GameObject* strip = engine::GameObject::Create("Strip", canvas);
    strip->transform().anchoredPosition = {0, 300};
    // A column takes 236 + 40 = 276 and a row 320 + 40 = 360, so this holds five columns and two
    // rows, enough for the seven cells.
    strip->transform().sizeDelta = {5 * 276, 2 * 360};
    // At this scale a cell of 236 by 320 is drawn 141.6 by 192, and the highlight has to match the
    // drawn size.
    strip->transform().localScale = {0.6f, 0.6f};
    auto* grid = strip->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {236, 320};
    grid->spacing = {40, 40};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Cell", strip);
        cell->AddComponent<engine::Image>();
        cells.push_back(cell);
    }
    // The cells get their size and place from the grid. No frame is stepped before they are
    // measured, so the layout has to be run by hand.
    engine::LayoutRebuilder::Rebuild(canvas);

    const struct {
        const char* what;
        engine::GameObject* object;
        // False lifts the object itself. That case stands last, because it takes its cell out of
        // the grid that the others are measured in.
        bool isCopy;
    } cases[] = {{"bar", bar, true}, {"button", button, true}, {"cell", cells[2], true}, {"row", cells[6], false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Measured before the call, since the moved row is no longer in its place afterwards.
        const engine::Rect original = c.object->transform().GetWorldRect();
        DefaultUI::SpotlightUI(c.object, "Tap", true, c.isCopy);
        // Nothing is reset between the cases, so the list keeps growing and the newest highlight
        // is at its end.
        engine::GameObject* lifted = DefaultUI::spotLightObjects.back().Get();
        const engine::Rect seen = lifted->transform().GetWorldRect();
        EXPECT_NEAR(seen.x, original.x, 0.01);
        EXPECT_NEAR(seen.y, original.y, 0.01);
        EXPECT_NEAR(seen.width, original.width, 0.01);
        EXPECT_NEAR(seen.height, original.height, 0.01);
        // Its label reads at the template's size, however small the object is drawn.
        const engine::GameObject* label = lifted->FindChild("SpotlightUI_TEXT");
        ASSERT_NE(label, nullptr);
        // The lossy scale multiplies the scales of all parents. Under an object kept at 0.6, a
        // label needs a scale of about 1.67 of its own to come out at 1.
        EXPECT_NEAR(label->transform().lossyScale().y, 1.0, 1e-4);
        EXPECT_GT(label->transform().GetWorldRect().y, seen.yMax() - 1) << "above the object";
    }
}

// The label goes where the guide does not hide it: below an object when the guide stands
// above it, and on the side asked for when the other one would leave the screen.
TEST_F(Guide, ALabelTakesTheSideTheGuideLeavesInSight) {
    // The guide has to be up first: the cases are placed around its window, and the labels have to
    // avoid it.
    DefaultUI::MessageText("Look", {}, true);
    const engine::Rect window = Root().messageBox->gameObject()->transform().GetWorldRect();
    const struct {
        const char* what;
        // World y starts at the screen's foot, so taking off 960, half of 1920, gives an offset
        // from the centre. For example, window.y - 960 - 60 puts the button's centre 60 below the
        // window's lower edge; being 100 high, its top is 10 below that edge.
        engine::Vec2 centre;   // relative to the screen's centre
        bool isTop;
        // The side expected, which need not be the side asked for: in the first two cases the
        // guide overrules the request, in the last two the request stands.
        bool above;
    } cases[] = {
        {"just under the window, asked above", {0, window.y - 960 - 60}, true, false},
        {"over the window, asked below", {0, window.yMax() - 960 + 120}, false, true},
        {"at the screen's foot, asked above", {0, -960 + 60}, true, true},
        {"at the screen's top, asked below", {0, 960 - 60}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DefaultUI::SpotlightUI(Target("Button", c.centre, {200, 100}), "Tap", c.isTop, true);
        const engine::GameObject* lifted = DefaultUI::spotLightObjects.back().Get();
        const engine::GameObject* label = lifted->FindChild("SpotlightUI_TEXT");
        ASSERT_NE(label, nullptr);
        // The label's position is relative to its object, so a positive y means above it.
        EXPECT_EQ(label->transform().anchoredPosition.y > 0, c.above);
        // The mark stands on the line nearest the object: last in a label above it, first in one
        // below.
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), c.above ? "Tap\n\xE2\x96\xBC" : "\xE2\x96\xB2\nTap");
        DefaultUI::ResetSpotlightUI(nullptr);
    }
}

TEST_F(Guide, AMovedObjectLeavesItsPlaceAndIsDestroyedAtReset) {
    engine::GameObject* original = Target("Button", {-200, 100}, {240, 120});
    DefaultUI::SpotlightUI(original, "", false, false);
    EXPECT_EQ(original->parent(), Root().spotlightCanvas.Get());
    // Taken before the reset, because the plain pointer may not be used once the object is
    // destroyed.
    engine::WeakRef<engine::GameObject> ref(original);
    DefaultUI::ResetSpotlightUI(original);
    // The destroyed object is gone after the next frame, so the weak reference is tested after a
    // step.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(DefaultUI::spotLightObjects.empty());
}

TEST_F(Guide, TheLabelPointsAtTheObjectFromAboveOrBelowAndBobsBackToRest) {
    struct Case {
        bool isTop;
        std::string expected;
        // Used as a factor, so that the same expectations serve both sides and "outwards" is
        // positive in each.
        float side;  // +1 above, -1 below
    };
    const std::string text = uitest::Text(uitest::Key::TapHeart);
    const Case cases[] = {{true, text + "\n\xE2\x96\xBC", 1}, {false, "\xE2\x96\xB2\n" + text, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isTop ? "isTop" : "below");
        DefaultUI::SpotlightUI(Target("Heart", {0, 0}, {220, 180}), text, c.isTop, true);
        engine::GameObject* lifted = DefaultUI::spotLightObjects.back().Get();
        engine::GameObject* label = lifted->FindChild("SpotlightUI_TEXT");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->activeSelf());
        EXPECT_EQ(label->layer(), engine::Layers::kSpotlight);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), c.expected);
        // Half the object's height plus half the label's, so the two just touch at rest. With a
        // label 100 high that is 90 + 50 = 140 above, starting from 190; below the object both are
        // negative.
        const float rest = c.side * (180.0f / 2 + label->transform().rect().height / 2);
        EXPECT_NEAR(label->transform().anchoredPosition.y, rest + c.side * 50, 0.5);  // starts at the far end
        // The bob takes a second each way: at rest after about one second, and more than 40 of its
        // 50 units out again after two.
        Step(Frames(1.0) + 1);
        EXPECT_NEAR(label->transform().anchoredPosition.y, rest, 2.0);
        Step(Frames(1.0));
        EXPECT_GT(c.side * (label->transform().anchoredPosition.y - rest), 40);  // and out again
        DefaultUI::ResetSpotlightUI(nullptr);
    }
}

TEST_F(Guide, ResettingEveryHighlightHidesTheLayerAndTurnsTheCameraOffUnlessTheGuideShows) {
    for (bool guideShown : {false, true}) {
        SCOPED_TRACE(guideShown ? "guide shown" : "no guide");
        // The two rounds share one root, so the guide is put into the wanted state explicitly at
        // the start of each.
        if (guideShown) DefaultUI::MessageText("Look", {}, true);
        else DefaultUI::CloseTutorial();
        DefaultUI::SpotlightUI(Target("A", {-200, 0}, {100, 100}), "a", true, true);
        DefaultUI::SpotlightUI(Target("B", {200, 0}, {100, 100}), "b", false, true);
        // A copy of the weak references, because the reset empties the static list and the copies
        // could not be followed afterwards.
        std::vector<engine::WeakRef<engine::GameObject>> lifted = DefaultUI::spotLightObjects;
        ASSERT_EQ(lifted.size(), 2u);
        // Null stands for every highlight; an object would name just its own.
        DefaultUI::ResetSpotlightUI(nullptr);
        Step();
        EXPECT_TRUE(DefaultUI::spotLightObjects.empty());
        EXPECT_FALSE(lifted[0]);
        EXPECT_FALSE(lifted[1]);
        EXPECT_FALSE(SpotlightShown());
        // With the highlights gone the camera depends on the guide alone.
        EXPECT_EQ(CameraOn(), guideShown);
    }
}

TEST_F(Guide, ResettingOneOfTwoHighlightsKeepsTheOther) {
    engine::GameObject* a = Target("A", {-200, 0}, {100, 100});
    engine::GameObject* b = Target("B", {200, 0}, {100, 100});
    DefaultUI::SpotlightUI(a, "", true, true);
    DefaultUI::SpotlightUI(b, "", true, true);
    // Highlights are listed in the order of the calls, so index 1 belongs to b.
    engine::WeakRef<engine::GameObject> copyOfB = DefaultUI::spotLightObjects[1];
    DefaultUI::ResetSpotlightUI(a);  // named by the original a copy was made of
    Step();
    ASSERT_EQ(DefaultUI::spotLightObjects.size(), 1u);
    EXPECT_EQ(DefaultUI::spotLightObjects[0].Get(), copyOfB.Get());
    EXPECT_TRUE(SpotlightShown());
    EXPECT_TRUE(CameraOn());
    EXPECT_TRUE(a->IsAlive());  // the original of a copy stays
}

TEST_F(Guide, EffectsStackAboveOrBelowTheGuideByTheEffectCameraDepth) {
    DefaultUI::MessageText("...", {}, true);
    engine::GameObject* spark = engine::GameObject::Create("Spark", DefaultUI::EffectCanvas()->gameObject());
    spark->transform().anchoredPosition = {-240, -540};  // inside the guide's window
    spark->AddComponent<engine::Image>()->color = engine::Color::red();
    // The spark's centre as seen from the lower left corner of the 1080 by 1920 screen: 540 - 240
    // = 300 and 960 - 540 = 420.
    const engine::Vec2 at{300, 420};
    // Draws one frame with the new depth and camera state, then reads a single pixel, with y
    // flipped because picture rows count from the top.
    auto seen = [&] {
        Step();
        const auto pixels = runtime->ReadPixels();
        return pixels->At(int(at.x), pixels->height - 1 - int(at.y));
    };
    engine::Camera* effects = DefaultUI::CameraSPEffect();
    const struct {
        float depth;
        bool cameraOn;
        bool effectOnTop;
    } cases[] = {{DefaultUI::kEffectDepth, true, true},
                 {DefaultUI::kEffectDepthBelowGuide, true, false},
                 {DefaultUI::kEffectDepth, false, false}};  // an open menu switches it off
    for (const auto& c : cases) {
        effects->depth = c.depth;
        effects->gameObject()->SetActive(c.cameraOn);
        const engine::Color pixel = seen();
        // Red with hardly any green is the spark; another colour means that the guide covers it or
        // that the effect camera is off.
        EXPECT_EQ(pixel.r > 0.9f && pixel.g < 0.1f, c.effectOnTop) << c.depth << " " << c.cameraOn;
    }
}

}  // namespace
