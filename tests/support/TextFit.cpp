#include "support/TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/render/Graphic.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace testsupport {
namespace {

// Where glyphs reach around their baseline, as parts of their size: capitals and CJK
// ideographs above, descenders below.
constexpr float kInkAbove = 0.92f;
constexpr float kInkBelow = 0.22f;

struct Drawn {
    engine::Text* text = nullptr;
    std::string path;
    engine::Rect ink;  // in reference space, cut to the views it is scrolled in
};

std::string PathOf(const engine::GameObject& node, const engine::GameObject& root) {
    std::string path = node.name();
    for (const engine::GameObject* at = node.parent(); at && at != root.parent(); at = at->parent()) path = at->name() + "/" + path;
    return path;
}

std::optional<engine::Rect> Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect::MinMax({x0, y0}, {x1, y1});
}

// The part of the screen the node's scroll views let through; nothing when all of it is hidden.
std::optional<engine::Rect> Clip(const engine::GameObject& node) {
    engine::Rect clip{0, 0, engine::kReferenceSize.x, engine::kReferenceSize.y};
    for (const engine::GameObject* at = &node; at; at = at->parent())
        if (at->GetComponent<engine::RectMask2D>()) {
            auto cut = Intersection(clip, at->transform().GetWorldRect());
            if (!cut) return std::nullopt;
            clip = *cut;
        }
    return clip;
}

bool Faded(const engine::GameObject& node) {
    float alpha = 1;
    for (const engine::GameObject* at = &node; at; at = at->parent())
        if (auto* group = at->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
    return alpha < 0.01f;
}

bool IsLatinLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// A line that ends inside a word of Latin script, the word going on on the next line.
std::optional<std::string> SplitWord(const std::string& source, const engine::text::TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    for (const auto& run : layout.runs)
        for (std::size_t i = 0; i < layout.lines.size(); ++i)
            if (run.baseline >= layout.lines[i].top && run.baseline <= layout.lines[i].top + layout.lines[i].height) {
                lines[i] += run.text;
                break;
            }
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        while (at < source.size() && IsBlank(source[at])) ++at;
        if (source.compare(at, lines[i].size(), lines[i]) != 0) return std::nullopt;  // laid out otherwise than typed
        at += lines[i].size();
        if (i + 1 == lines.size() || lines[i].empty() || at >= source.size()) continue;
        if (IsLatinLetterOrDigit(lines[i].back()) && IsLatinLetterOrDigit(source[at]))
            return "\"" + lines[i] + "\" / \"" + lines[i + 1] + "\"";
    }
    return std::nullopt;
}

void Gather(engine::GameObject& node, const engine::GameObject& root, const TextFitRules& rules, std::vector<Drawn>& drawn,
            std::vector<std::string>& faults) {
    if (!node.activeSelf()) return;
    for (engine::Text* text : node.GetComponents<engine::Text>()) {
        if (!text->enabled() || text->color.a < 0.01f || Faded(node)) continue;
        const std::string source = text->supportRichText ? engine::text::StripTags(text->text()) : text->text();
        if (std::all_of(source.begin(), source.end(), IsBlank)) continue;
        const engine::Rect box = text->transform().GetWorldRect();
        const auto view = Clip(node);
        const auto clip = view ? Intersection(*view, box) : std::nullopt;
        if (!clip) continue;  // scrolled out of sight
        const engine::text::TextLayout& layout = text->Layout();
        if (layout.runs.empty()) continue;

        const engine::Rect local = text->transform().rect();
        const float scale = local.width > 0 ? box.width / local.width : 1.0f;
        float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY, smallest = INFINITY;
        for (const auto& run : layout.runs) {
            left = std::min(left, run.x);
            right = std::max(right, run.x + run.width);
            top = std::min(top, run.baseline - kInkAbove * float(run.size));
            bottom = std::max(bottom, run.baseline + kInkBelow * float(run.size));
            smallest = std::min(smallest, float(run.size));
        }
        const std::string path = PathOf(node, root);
        auto fault = [&](const std::string& why) { faults.push_back(path + " \"" + text->text() + "\": " + why); };
        std::ostringstream reach;
        if (left < -rules.slack) reach << " left by " << -left;
        if (right > local.width + rules.slack) reach << " right by " << right - local.width;
        if (top < -rules.slack) reach << " above by " << -top;
        if (bottom > local.height + rules.slack) reach << " below by " << bottom - local.height;
        if (!reach.str().empty()) fault("runs out of its " + std::to_string(int(local.width)) + " x " +
                                        std::to_string(int(local.height)) + " box:" + reach.str());
        if (auto split = SplitWord(source, layout)) fault("a word broken over two lines: " + *split);
        if (smallest * scale < rules.minimumSize)
            fault("drawn " + std::to_string(smallest * scale) + " high, below " + std::to_string(rules.minimumSize));

        const engine::Rect ink{box.xMin() + left * scale, box.yMax() - bottom * scale, (right - left) * scale,
                               (bottom - top) * scale};
        if (auto shown = Intersection(ink, *view)) drawn.push_back({text, path, *shown});
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) Gather(*node.GetChild(i), root, rules, drawn, faults);
}

}  // namespace

std::vector<std::string> TextFaults(engine::GameObject& root, const TextFitRules& rules) {
    std::vector<std::string> faults;
    if (!root.activeInHierarchy()) return faults;
    std::vector<Drawn> drawn;
    Gather(root, root, rules, drawn, faults);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            auto both = Intersection(drawn[i].ink, drawn[j].ink);
            if (both && both->width > rules.slack && both->height > rules.slack)
                faults.push_back(drawn[i].path + " \"" + drawn[i].text->text() + "\" and " + drawn[j].path + " \"" +
                                 drawn[j].text->text() + "\" are drawn over each other");
        }
    return faults;
}

::testing::AssertionResult TextsFit(engine::GameObject& root, const TextFitRules& rules) {
    const auto faults = TextFaults(root, rules);
    if (faults.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const auto& fault : faults) failure << "\n  " << fault;
    return failure;
}

}  // namespace testsupport
