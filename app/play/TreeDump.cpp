/*
 * Turns the drawn nodes into JSON text: the outer object is put together by hand to keep its line
 * layout, each node's entry by the JSON library. WriteVisibleTree saves the result and answers an
 * empty string on success.
 */
#include "app/play/TreeDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/WallClock.h"
#include "engine/loop/Time.h"
#include "engine/widgets/NodeQuery.h"

namespace app::play {
namespace {

// Rounded as a double, since a float widened without it would print stray digits: 105.96 gives
// 106.0.
double Tenth(float value) { return std::round(double(value) * 10.0) / 10.0; }

}  // namespace

std::string VisibleTreeJson() {
    using engine::NodeQuery::OwnText;
    // One node a line, so the dump reads and greps well.
    std::string out = "{\"frame\": " + std::to_string(engine::Time::frameCount()) + ", \"clock\": \"" +
                      engine::WallClock::Now().Format("yyyy-MM-dd HH:mm:ss") + "\", \"nodes\": [";
    bool first = true;
    for (engine::GameObject* node : engine::NodeQuery::DrawnNodes()) {
        const engine::Rect r = node->transform().GetWorldRect();
        // The ordered type keeps the keys as written here; the plain one would sort them.
        nlohmann::ordered_json entry = {{"path", engine::NodeQuery::PathOf(*node)},
                                        {"rect", {Tenth(r.x), Tenth(r.y), Tenth(r.width), Tenth(r.height)}},
                                        {"active", node->activeInHierarchy()},
                                        {"interactable", engine::NodeQuery::IsInteractable(*node)}};
        // A missing text and an empty one both leave the key out.
        if (const auto text = OwnText(*node); text && !text->empty()) entry["text"] = *text;
        out += first ? "\n  " : ",\n  ";
        first = false;
        // Names and texts are the game's own; a broken byte is replaced, never a reason to fail.
        out += entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return out + "\n]}\n";
}

std::string WriteVisibleTree(const std::filesystem::path& file) {
    std::string error;
    // An empty answer means success to the caller, so a failure without a message gets one here.
    if (!engine::WriteFileAtomically(file, VisibleTreeJson(), &error, engine::FileAccess::Everyone)) return error.empty() ? "cannot write" : error;
    return {};
}

}  // namespace app::play
