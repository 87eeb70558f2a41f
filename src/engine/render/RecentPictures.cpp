/*
 * Keeps shared pointers to pictures in a list ordered by last use, with a map from picture id to
 * list position so a repeated use needs no search. Touch stamps a picture with the frame number
 * and brings it to the front, while Trim drops from the back until the total fits the budget.
 * Trimming runs when a picture is added, when the budget is set and at the end of a frame in which
 * Grew was called.
 */
#include "engine/render/RecentPictures.h"

#include <list>
#include <unordered_map>

#include "engine/loop/FrameHooks.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"

namespace engine::RecentPictures {
namespace {

struct Kept {
    std::shared_ptr<Texture> picture;
    std::int64_t frame;
};

struct Shelf {
    std::list<Kept> order;   // most recently used first
    std::unordered_map<std::uint64_t, std::list<Kept>::iterator> byId;
    std::size_t budget = kDefaultBudget;

    // Counted anew each time: a picture takes more once it is decoded for drawing.
    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const Kept& kept : order) bytes += kept.picture->bytes();
        return bytes;
    }
    // With now at 10, a picture stamped 9 or 10 ends the loop even over budget, and one stamped 8
    // goes. At frame 0 nothing is held back.
    void Trim() {
        const std::int64_t now = Time::frameCount();
        std::size_t bytes = Bytes();
        while (bytes > budget && !order.empty()) {
            const Kept& oldest = order.back();
            // In use this frame or the last: drawing may still hold it. (A frame number from
            // a runtime that has ended counts as long past.)
            if (oldest.frame <= now && oldest.frame + 1 >= now && now > 0) break;
            bytes -= oldest.picture->bytes();
            // The id is read through oldest, so this has to come before pop_back ends that
            // reference.
            byId.erase(oldest.picture->id());
            order.pop_back();
        }
    }
};

Shelf& TheShelf() {
    static Shelf shelf;
    return shelf;
}

}  // namespace

void Touch(const std::shared_ptr<Texture>& picture) {
    if (!picture) return;
    Shelf& shelf = TheShelf();
    const std::int64_t now = Time::frameCount();
    if (auto it = shelf.byId.find(picture->id()); it != shelf.byId.end()) {
        it->second->frame = now;
        // splice relinks the node without copying it, so the iterator in byId stays valid.
        shelf.order.splice(shelf.order.begin(), shelf.order, it->second);
        return;
    }
    shelf.order.push_front({picture, now});
    shelf.byId.emplace(picture->id(), shelf.order.begin());
    shelf.Trim();
}

void Grew() {
    static bool grown = false;
    grown = true;
    // The initialiser runs on the first call only, so the hook is registered once; many calls in
    // one frame lead to a single Trim.
    static const bool hooked = (FrameHooks::SetNamed("recent pictures", FramePhase::EndOfFrame,
                                                     [] {
                                                         if (!grown) return;
                                                         grown = false;
                                                         TheShelf().Trim();
                                                     }),
                                true);
    (void)hooked;
}

void SetBudget(std::size_t bytes) {
    TheShelf().budget = bytes;
    TheShelf().Trim();
}

std::size_t keptBytes() { return TheShelf().Bytes(); }

void Clear() {
    Shelf& shelf = TheShelf();
    shelf.order.clear();
    shelf.byId.clear();
}

}  // namespace engine::RecentPictures
