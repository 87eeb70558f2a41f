#pragma once
// The animation state of one character: numbered tracks, each playing one named
// animation looped or once, with more queued behind it. The highest track that holds
// an animation is the one shown. A looped animation reports completion at the end of
// every loop; one played once reports it once and then holds its last frame.
// Clearing a track or replacing its animation reports nothing. A time scale of 0
// freezes every track where it stands (a fresh animation on its first frame).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

struct TrackEntry {
    const AnimationClip* clip = nullptr;
    bool loop = false;
    float time = 0;        // seconds into the animation (negative while a queued delay runs)
    int loopsDone = 0;     // completions reported so far
    struct Queued {
        const AnimationClip* clip;
        bool loop;
        float delay;
    };
    std::vector<Queued> queue;

    const std::string& animation() const { return clip->name; }
    bool finished() const { return !loop && loopsDone > 0; }
};

class AnimationState {
public:
    // Told the state, the track that completed and how many times it has completed.
    using CompleteHandler = std::function<void(AnimationState& state, int trackIndex, int loopCount)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays an animation on a track at once, replacing what it played. An unknown
    // name leaves the track as it was and logs a line; the answer is then false.
    bool SetAnimation(int track, const std::string& animation, bool loop);
    // Queues an animation to start `delay` seconds after the track's current one
    // completes (at once on an empty track).
    bool AddAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    // Takes other's tracks and time scale (other must describe the same character).
    void CopyTracksFrom(const AnimationState& other);

    float timeScale = 1;

    // Handlers are called in the order they were added; the answer removes one.
    int AddCompleteHandler(CompleteHandler handler);
    void RemoveCompleteHandler(int id);

    void Update(float delta);

    const TrackEntry* GetCurrent(int track) const;
    const SkeletonData& data() const { return *data_; }

    struct Frame {
        const AnimationClip* clip;
        std::size_t index;
    };
    // The picture to draw now, from the highest track holding an animation.
    std::optional<Frame> CurrentFrame() const;

private:
    const AnimationClip* Find(const std::string& animation) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, TrackEntry> tracks_;
    std::vector<std::pair<int, CompleteHandler>> handlers_;
    int nextHandlerId_ = 1;
};

}  // namespace engine::anim
