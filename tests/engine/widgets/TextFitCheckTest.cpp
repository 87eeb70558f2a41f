// The layout check the screen tests use (support/TextFit.h): what it finds and what it
// leaves alone, on labels of known sizes.
#include <gtest/gtest.h>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "support/TextFit.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

class TextFitCheck : public testsupport::EngineTest {
protected:
    TextFitCheck() : canvas(Canvas::Create("Canvas")) {}
    Text* Label(const char* name, Vec2 center, Vec2 size, const std::string& value, int fontSize, GameObject* parent = nullptr) {
        GameObject* node = widgettest::Box(name, parent ? parent : canvas->gameObject(), center, size);
        node->GetComponent<Image>()->SetEnabled(false);
        auto* text = node->AddComponent<Text>();
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleCenter;
        text->SetText(value);
        return text;
    }
    std::vector<std::string> Faults() { return testsupport::TextFaults(*canvas->gameObject()); }
    Canvas* canvas;
};

TEST_F(TextFitCheck, FindsTextsOutsideTheirBoxesBrokenWordsAndTinyOnes) {
    struct Case {
        const char* what;
        Vec2 size;
        std::string text;
        int fontSize;
        bool wrap;
        const char* found;  // part of the fault's wording; "" when nothing is wrong
    } cases[] = {
        {"fits", {400, 60}, "Charge 10,000 yen", 30, true, ""},
        {"one line too long", {200, 60}, "Highrise condominium.", 30, false, "runs out of its"},
        {"wrapped below its box", {200, 50}, "500,000,000 yen", 30, true, "runs out of its"},
        {"a word split", {150, 200}, "Highrise condominium.", 30, true, "a word broken"},
        {"too small", {400, 60}, "Rank 1", 12, true, "below"},
        {"Japanese wraps anywhere", {130, 100}, "おいしいスイーツ", 30, true, ""},
    };
    for (const Case& c : cases) {
        Text* label = Label(c.what, {540, 960}, c.size, c.text, c.fontSize);
        label->wrap = c.wrap;
        const auto faults = Faults();
        if (*c.found == '\0') EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        else {
            ASSERT_FALSE(faults.empty()) << c.what;
            EXPECT_NE(faults[0].find(c.found), std::string::npos) << c.what << ": " << faults[0];
        }
        Destroy(label->gameObject());
        Step();
    }
}

TEST_F(TextFitCheck, FindsTwoTextsDrawnOverEachOtherButNotNeighbours) {
    Label("Price", {540, 960}, {240, 50}, "200 yen", 30);
    Text* status = Label("Status", {540, 960}, {240, 50}, "Arrived", 30);
    auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("drawn over each other"), std::string::npos) << faults[0];
    status->gameObject()->transform().anchoredPosition = {540, 900};
    EXPECT_TRUE(Faults().empty()) << "one under the other";
    status->gameObject()->SetActive(false);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TextFitCheck, LeavesOutWhatIsScrolledOutOfItsView) {
    GameObject* view = widgettest::Box("View", canvas->gameObject(), {540, 960}, {400, 200});
    view->AddComponent<RectMask2D>();
    Label("Below", {200, -300}, {100, 40}, "Highrise condominium.", 30, view)->wrap = false;
    EXPECT_TRUE(Faults().empty());
}

}  // namespace
