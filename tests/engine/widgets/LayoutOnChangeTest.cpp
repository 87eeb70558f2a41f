// A group lays out only when something it reads or placed has changed: idle frames place
// nothing, every kind of change is followed, and a long run of random changes ends every
// frame exactly where laying out everything at every pass would.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CountingGroup : public VerticalLayoutGroup {
public:
    void SetLayout() override {
        ++runs;
        VerticalLayoutGroup::SetLayout();
    }
    int runs = 0;
};

// A list of three rows under a group that sizes them: a plain row, a text, and a row
// whose layout element asks for its height.
struct List {
    explicit List(GameObject* parent) {
        list = GameObject::Create("List", parent);
        list->transform().sizeDelta = {600, 1200};
        group = list->AddComponent<CountingGroup>();
        group->childControlHeight = true;
        group->childControlWidth = group->childForceExpandWidth = true;
        for (int i = 0; i < 3; ++i) {
            GameObject* row = GameObject::Create("Row" + std::to_string(i), list);
            row->transform().sizeDelta = {600, 100};
            rows.push_back(row);
        }
        text = rows[1]->AddComponent<Text>();
        text->fontSize = 30;
        text->SetText("一行");
        element = rows[2]->AddComponent<LayoutElement>();
        element->preferredHeight = 120;
    }
    // The top of row i from the list's top (y down).
    float Top(int i) const {
        const RectTransform& t = rows[std::size_t(i)]->transform();
        return -t.anchoredPosition.y - (1 - t.pivot.y) * t.sizeDelta.y;
    }
    GameObject* list;
    CountingGroup* group;
    std::vector<GameObject*> rows;
    Text* text;
    LayoutElement* element;
};

class LayoutOnChange : public testsupport::EngineTest {
protected:
    Canvas* canvas = Canvas::Create("Canvas");
};

TEST_F(LayoutOnChange, IdleFramesPlaceNothing) {
    List t(canvas->gameObject());
    Step();
    const int settled = t.group->runs;
    EXPECT_GE(settled, 1);
    Step(30);
    EXPECT_EQ(t.group->runs, settled);
}

TEST_F(LayoutOnChange, EachKindOfChangeIsFollowed) {
    const struct {
        const char* what;
        std::function<void(List&)> change;
        std::function<bool(List&)> followed;
    } cases[] = {
        {"a row's size written field by field", [](List& t) { t.rows[0]->transform().sizeDelta.x = 10; },
         [](List& t) { return t.rows[0]->transform().sizeDelta.x == 600; }},
        {"a row moved by hand", [](List& t) { t.rows[0]->transform().anchoredPosition.y -= 40; },
         [](List& t) { return t.Top(0) == 0; }},
        {"a row switched off", [](List& t) { t.rows[0]->SetActive(false); }, [](List& t) { return t.Top(1) == 0; }},
        {"rows reordered", [](List& t) { t.rows[2]->SetAsFirstSibling(); }, [](List& t) { return t.Top(2) == 0; }},
        {"the group's spacing", [](List& t) { t.group->spacing = 25; },
         [](List& t) { return t.Top(1) == t.rows[0]->transform().sizeDelta.y + 25; }},
        {"the group's padding", [](List& t) { t.group->padding.top = 60; }, [](List& t) { return t.Top(0) == 60; }},
        {"a text grown to three lines", [](List& t) { t.text->SetText("一行\n二行\n三行"); },
         [](List& t) { return t.rows[1]->transform().sizeDelta.y > 90; }},
        {"a layout element's height", [](List& t) { t.element->preferredHeight = 300; },
         [](List& t) { return t.rows[2]->transform().sizeDelta.y == 300; }},
        {"a row told to keep out", [](List& t) { t.rows[0]->AddComponent<LayoutElement>()->ignoreLayout = true; },
         [](List& t) { return t.Top(1) == 0; }},
        {"the group's own width", [](List& t) { t.list->transform().sizeDelta.x = 800; },
         [](List& t) { return t.rows[0]->transform().sizeDelta.x == 800; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        List t(canvas->gameObject());
        Step(2);
        const int before = t.group->runs;
        c.change(t);
        Step();
        EXPECT_GT(t.group->runs, before);
        EXPECT_TRUE(c.followed(t));
        const int after = t.group->runs;
        Step(3);
        EXPECT_EQ(t.group->runs, after) << "settled again";
        Destroy(t.list);
    }
}

TEST_F(LayoutOnChange, GridsFollowEachOfTheirSettings) {
    const struct {
        const char* what;
        std::function<void(GridLayoutGroup&)> change;
        Vec2 secondCell;  // its top-left corner from the grid's, y down; the changes add up
    } cases[] = {
        {"the cell size", [](GridLayoutGroup& g) { g.cellSize.x = 150; }, {150, 0}},
        {"the spacing", [](GridLayoutGroup& g) { g.spacing = {20, 0}; }, {170, 0}},
        {"a fixed column count", [](GridLayoutGroup& g) { g.constraint = GridLayoutGroup::Constraint::FixedColumnCount; },
         {0, 100}},
        {"the count itself", [](GridLayoutGroup& g) { g.constraintCount = 3; }, {170, 0}},
    };
    GameObject* node = GameObject::Create("Grid", canvas->gameObject());
    node->transform().sizeDelta = {1000, 1000};
    auto* grid = node->AddComponent<GridLayoutGroup>();
    grid->constraintCount = 1;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(GameObject::Create("Cell", node));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step(2);
        c.change(*grid);
        Step();
        const RectTransform& t = cells[1]->transform();
        EXPECT_EQ((Vec2{t.anchoredPosition.x - t.pivot.x * t.sizeDelta.x,
                        -t.anchoredPosition.y - (1 - t.pivot.y) * t.sizeDelta.y}),
                  c.secondCell);
    }
}

// Every transform field of a subtree, bit for bit, in tree order.
void Collect(const GameObject& node, std::vector<std::uint32_t>& out) {
    const RectTransform& t = node.transform();
    for (const Vec2 v : {t.anchorMin, t.anchorMax, t.pivot, t.anchoredPosition, t.sizeDelta}) {
        out.push_back(std::bit_cast<std::uint32_t>(v.x));
        out.push_back(std::bit_cast<std::uint32_t>(v.y));
    }
    for (const GameObject* child : node.children()) Collect(*child, out);
}

// Nested groups, fitters, wrapping texts and grids, changed at random for many frames: the
// frames must come out the same as when every group lays out at every pass.
std::vector<std::vector<std::uint32_t>> RandomRun(testsupport::TestRuntime& runtime, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->gameObject());
    panel->transform().sizeDelta = {700, 1600};
    GameObject* content = GameObject::Create("Content", panel);
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    content->transform().sizeDelta = {0, 100};
    auto* outer = content->AddComponent<VerticalLayoutGroup>();
    outer->childControlHeight = outer->childControlWidth = outer->childForceExpandWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // A second list of fixed size, without a fitter that would lay out whenever a row grows.
    GameObject* side = GameObject::Create("Side", canvas->gameObject());
    side->transform().sizeDelta = {500, 1800};
    auto* fixed = side->AddComponent<VerticalLayoutGroup>();
    fixed->childControlHeight = true;
    GameObject* lists[] = {content, side};

    std::vector<GameObject*> rows;
    std::vector<Text*> texts;
    std::vector<GridLayoutGroup*> grids;
    const auto addRow = [&] {
        GameObject* row = GameObject::Create("Row", lists[pick(2)]);
        row->transform().sizeDelta = {float(100 + pick(400)), float(40 + pick(120))};
        switch (pick(3)) {
            case 0: {
                auto* label = row->AddComponent<Text>();
                label->fontSize = 24 + 2 * pick(10);
                label->SetText(std::string(std::size_t(1 + pick(30)), 'w'));
                texts.push_back(label);
                break;
            }
            case 1: {
                auto* grid = row->AddComponent<GridLayoutGroup>();
                grid->cellSize = {float(80 + pick(100)), float(60 + pick(60))};
                grid->spacing = {float(pick(30)), float(pick(30))};
                if (pick(2)) row->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                for (int i = 0, n = 1 + pick(7); i < n; ++i) GameObject::Create("Cell", row);
                grids.push_back(grid);
                break;
            }
            default:
                if (pick(2)) row->AddComponent<LayoutElement>()->preferredHeight = float(30 + pick(200));
        }
        rows.push_back(row);
    };
    for (int i = 0; i < 6; ++i) addRow();

    std::vector<std::vector<std::uint32_t>> frames;
    for (int frame = 0; frame < 300; ++frame) {
        for (int changes = pick(3); changes > 0; --changes) {
            GameObject* row = rows[std::size_t(pick(int(rows.size())))];
            switch (pick(15)) {
                case 0: row->transform().sizeDelta.y = float(20 + pick(200)); break;
                case 1: row->SetActive(!row->activeSelf()); break;
                case 2: row->SetSiblingIndex(pick(int(rows.size()))); break;
                case 3: panel->transform().sizeDelta.x = float(400 + pick(600)); break;
                case 4: outer->spacing = float(pick(40)); break;
                case 5: outer->padding.top = float(pick(50)); break;
                case 6:
                    if (!texts.empty()) texts[std::size_t(pick(int(texts.size())))]->SetText(std::string(std::size_t(1 + pick(60)), 'm'));
                    break;
                case 7:
                    if (!grids.empty()) grids[std::size_t(pick(int(grids.size())))]->cellSize.x = float(60 + pick(200));
                    break;
                case 8:
                    if (!grids.empty() && !grids[0]->gameObject()->children().empty())
                        grids[0]->gameObject()->children()[0]->transform().anchoredPosition.x += 7;
                    break;
                case 9: if (rows.size() < 12) addRow(); break;
                case 10:
                    if (pick(2)) fixed->childControlWidth = !fixed->childControlWidth;
                    else fixed->childControlHeight = !fixed->childControlHeight;
                    break;
                case 12: row->transform().pivot = {0.25f * float(pick(5)), 0.25f * float(pick(5))}; break;
                case 13: (pick(2) ? fixed : outer)->childAlignment = TextAnchor(pick(9)); break;
                case 11:
                    if (!grids.empty()) {
                        GridLayoutGroup* grid = grids[std::size_t(pick(int(grids.size())))];
                        if (pick(2)) grid->constraint = GridLayoutGroup::Constraint(pick(3));
                        else grid->constraintCount = 1 + pick(4);
                    }
                    break;
                default:
                    if (auto* element = row->GetComponent<LayoutElement>()) element->ignoreLayout = !element->ignoreLayout;
            }
        }
        runtime.Step();
        frames.emplace_back();
        Collect(*canvas->gameObject(), frames.back());
    }
    Destroy(canvas->gameObject());
    runtime.Step();
    return frames;
}

TEST_F(LayoutOnChange, RandomChangesEndWhereLayingOutEverythingWould) {
    runtime.End();  // each run has a runtime of its own
    auto everythingOptions = testsupport::TestRuntime::DefaultOptions();
    everythingOptions.layOutEverything = true;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::vector<std::vector<std::uint32_t>> everything, onChange;
        {
            testsupport::TestRuntime layingOutEverything(everythingOptions);
            everything = RandomRun(layingOutEverything, seed);
        }
        {
            testsupport::TestRuntime layingOutOnChange;
            onChange = RandomRun(layingOutOnChange, seed);
        }
        ASSERT_EQ(onChange.size(), everything.size());
        for (std::size_t frame = 0; frame < everything.size(); ++frame)
            ASSERT_EQ(onChange[frame], everything[frame]) << "frame " << frame;
    }
}

}  // namespace
