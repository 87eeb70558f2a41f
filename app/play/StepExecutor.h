#pragma once
// Plays a read script on the running game, a step at a time, through the same input path
// a player's window events take: before each frame it carries the script on as far as it
// goes without one (clock moves, dumps, expectations) and queues the input of the step
// that needs frames (a tap is a press in one frame and a release in the next).
//
// A step that cannot be done ends the play with one line: "SCRIPT:LINE: why".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/PlayScript.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace app::play {

class StepExecutor {
public:
    StepExecutor(std::vector<Step> steps, std::string scriptName, engine::Runtime& runtime);

    void BeforeFrame();
    // Every step is done (a quit step ends the script there).
    bool finished() const { return finished_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The run ended (frames used up, window closed) while steps were left: a failure.
    void RunEnded(const std::string& how);

private:
    enum class Progress { Done, NeedsFrame };
    Progress Advance(const Step& step);
    void Fail(const Step& step, const std::string& why);
    bool InputDelivered(const Step& step) const;
    double Now() const;
    engine::GameObject* Find(const std::string& node) const;

    std::vector<Step> steps_;
    std::string scriptName_;
    engine::Runtime& runtime_;
    std::size_t index_ = 0;
    bool finished_ = false;
    std::string failure_;
    // The current step's progress.
    int phase_ = 0;
    double startedAt_ = 0.0;
    engine::Vec2 at_;
    bool released_ = false;
    std::shared_ptr<std::optional<bool>> shot_;
};

}  // namespace app::play
