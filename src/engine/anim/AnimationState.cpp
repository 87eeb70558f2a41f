#include "engine/anim/AnimationState.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::anim {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const AnimationClip* AnimationState::Find(const std::string& animation) const {
    const AnimationClip* clip = data_ ? data_->Find(animation) : nullptr;
    if (!clip) Log::Error("Animation not found: " + (data_ ? data_->name : std::string("(no character)")) + "/" + animation);
    return clip;
}

bool AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    const AnimationClip* clip = Find(animation);
    if (!clip) return false;
    TrackEntry entry;
    entry.clip = clip;
    entry.loop = loop;
    tracks_[track] = std::move(entry);
    return true;
}

bool AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    const AnimationClip* clip = Find(animation);
    if (!clip) return false;
    auto it = tracks_.find(track);
    if (it == tracks_.end()) {
        TrackEntry entry;
        entry.clip = clip;
        entry.loop = loop;
        entry.time = -std::max(0.0f, delay);
        tracks_[track] = std::move(entry);
    } else {
        it->second.queue.push_back({clip, loop, std::max(0.0f, delay)});
    }
    return true;
}

void AnimationState::ClearTrack(int track) { tracks_.erase(track); }

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::CopyTracksFrom(const AnimationState& other) {
    tracks_ = other.tracks_;
    timeScale = other.timeScale;
}

int AnimationState::AddCompleteHandler(CompleteHandler handler) {
    handlers_.emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
}

void AnimationState::RemoveCompleteHandler(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void AnimationState::Update(float delta) {
    const float step = delta * timeScale;
    if (!(step > 0)) return;
    struct Completion {
        int track;
        int loops;
    };
    std::vector<Completion> completions;
    for (auto& [index, track] : tracks_) {
        // A plain reference: lambdas cannot capture structured bindings on every compiler.
        TrackEntry& entry = track;
        entry.time += step;
        const auto takeNext = [&entry](float over) {
            const auto next = entry.queue.front();
            entry.queue.erase(entry.queue.begin());
            entry.clip = next.clip;
            entry.loop = next.loop;
            entry.loopsDone = 0;
            entry.time = over - next.delay;
        };
        // Each pass handles one completion; a long frame may hold several.
        for (int guard = 0; guard < 1000; ++guard) {
            const float length = entry.clip->duration;
            if (entry.loop) {
                if (entry.time < length) break;
                entry.time -= length;   // a looped entry keeps the time within its loop
                completions.push_back({index, ++entry.loopsDone});
                if (!entry.queue.empty()) takeNext(entry.time);
            } else {
                if (!entry.finished()) {
                    if (entry.time < length) break;
                    entry.loopsDone = 1;
                    completions.push_back({index, 1});
                }
                if (entry.queue.empty()) break;
                takeNext(entry.time - length);
            }
        }
    }
    // Handlers run after the step: they may set or clear tracks and add or remove handlers.
    for (const auto& completion : completions) {
        std::vector<int> ids;
        for (const auto& handler : handlers_) ids.push_back(handler.first);
        for (int id : ids) {
            auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
            if (it == handlers_.end()) continue;
            auto handler = it->second;   // the handler may remove itself
            handler(*this, completion.track, completion.loops);
        }
    }
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

std::optional<AnimationState::Frame> AnimationState::CurrentFrame() const {
    if (tracks_.empty()) return std::nullopt;
    const TrackEntry& top = tracks_.rbegin()->second;
    return Frame{top.clip, top.clip->FrameAt(top.time)};
}

}  // namespace engine::anim
