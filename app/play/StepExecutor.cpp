/*
 * Runs the script as a small state machine. BeforeFrame calls Advance until a step asks for a
 * frame, so steps that need none run back to back ahead of the same frame. Advance tells its calls
 * for one step apart by phase_, which goes back to 0 when the step is done. A non-empty failure_
 * stops the loop for good, and RunEnded settles the outcome when no more frames will come.
 */
#include "app/play/StepExecutor.h"

#include <algorithm>
#include <sstream>

#include "app/play/TreeDump.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/text/RichText.h"
#include "engine/widgets/NodeQuery.h"

namespace app::play {
namespace {

using Kind = Step::Kind;

// Only newlines are escaped, so a text of two lines still gives a one-line failure message; quotes
// and backslashes pass unchanged.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

engine::Vec2 Centre(const engine::GameObject& node) { return node.transform().GetWorldRect().center(); }

// What a node shows: its own text, else the first drawn text under it (a button's label).
std::optional<std::string> ShownText(const engine::GameObject& node) {
    if (auto own = engine::NodeQuery::OwnText(node)) return own;
    for (engine::GameObject* drawn : engine::NodeQuery::DrawnNodes())
        if (drawn->IsChildOf(&node))
            if (auto text = engine::NodeQuery::OwnText(*drawn)) return text;
    return std::nullopt;
}

}  // namespace

StepExecutor::StepExecutor(std::vector<Step> steps, std::string scriptName, engine::Runtime& runtime)
    : steps_(std::move(steps)), scriptName_(std::move(scriptName)), runtime_(runtime) {
    // An empty script is finished at once, so steps_[index_] is never read past the end.
    finished_ = steps_.empty();
}

double StepExecutor::Now() const { return engine::Time::unscaledTimeAsDouble(); }

engine::GameObject* StepExecutor::Find(const std::string& node) const { return engine::NodeQuery::FindDrawn(node); }

// Only records the failure: the caller has to return as well. Advance does so with Done, and
// BeforeFrame then checks failed() before it would move on to the next step.
void StepExecutor::Fail(const Step& step, const std::string& why) {
    failure_ = scriptName_ + ":" + std::to_string(step.line) + ": " + why;
    engine::Log::Error("Scripted play stopped: " + failure_);
}

void StepExecutor::RunEnded(const std::string& how) {
    if (finished_ || failed()) return;
    // A step whose input has all gone in is done even when the game quit in answer to it
    // (a tap on the quit dialog's Yes).
    if (InputDelivered(steps_[index_]) && ++index_ == steps_.size()) {
        finished_ = true;
        return;
    }
    // index_ may have just moved on: with the tap of step 3 of 5 delivered, the failure names step
    // 4, the first one left undone.
    Fail(steps_[index_], how + " before this step was done");
}

// phase_ counts the Advance calls made for the step, so a tap with press and release both queued
// stands at 2. A swipe checks phase_ too, because released_ keeps its value from an earlier swipe
// until the first call resets it.
bool StepExecutor::InputDelivered(const Step& step) const {
    switch (step.kind) {
        case Kind::TapNode:
        case Kind::TapPoint:
        case Kind::KeyBack: return phase_ >= 2;
        case Kind::Swipe: return phase_ >= 1 && released_;
        case Kind::Type: return phase_ >= 1;
        default: return false;
    }
}

void StepExecutor::BeforeFrame() {
    while (!finished_ && !failed()) {
        const Step& step = steps_[index_];
        if (Advance(step) == Progress::NeedsFrame) return;
        if (failed()) return;
        phase_ = 0;
        // Quit is tested first, so it ends the play even with steps after it.
        if (step.kind == Kind::Quit || ++index_ == steps_.size()) finished_ = true;
    }
}

StepExecutor::Progress StepExecutor::Advance(const Step& step) {
    const int phase = phase_++;
    if (phase == 0) startedAt_ = Now();
    const double elapsed = Now() - startedAt_;
    switch (step.kind) {
        case Kind::Wait:
            // The margin absorbs rounding in the clock: a 1 s wait that stands at 0.9999999999 s
            // ends now, not a frame later.
            return elapsed + 1e-9 >= step.seconds ? Progress::Done : Progress::NeedsFrame;

        case Kind::Until:
            // Looked for before the limit is tested, so a node that appears just as time runs out
            // still counts.
            if (Find(step.node)) return Progress::Done;
            if (elapsed + 1e-9 >= step.seconds) {
                std::ostringstream limit;
                limit << step.seconds;
                Fail(step, "no visible node matches " + step.node + " within " + limit.str() + " s");
                return Progress::Done;
            }
            return Progress::NeedsFrame;

        case Kind::TapNode:
        case Kind::TapPoint:
            if (phase == 0) {
                if (step.kind == Kind::TapNode) {
                    engine::GameObject* node = Find(step.node);
                    if (!node) {
                        Fail(step, "no visible node matches " + step.node);
                        return Progress::Done;
                    }
                    // Kept for the release, so both ends of the tap hit the same point even if the
                    // node moves or goes away in between.
                    at_ = Centre(*node);
                } else {
                    at_ = step.from;
                }
                runtime_.InjectPointerDown(at_);
                return Progress::NeedsFrame;
            }
            if (phase == 1) {
                runtime_.InjectPointerUp(at_);
                return Progress::NeedsFrame;
            }
            // Reached on the third call, so the release has had its frame before the next step
            // starts.
            return Progress::Done;

        case Kind::Swipe: {
            if (phase == 0) {
                released_ = false;
                runtime_.InjectPointerDown(step.from);
                return Progress::NeedsFrame;
            }
            if (released_) return Progress::Done;
            // The finger moves with the game's clock from the press on.
            const double t = step.seconds > 0 ? std::clamp(elapsed / step.seconds, 0.0, 1.0) : 1.0;
            // At 0.25 s of a 0.5 s swipe from x 100 to x 300, t is 0.5 and the finger is at x 200.
            // The clamp keeps a late frame from overshooting, and a swipe of 0 s jumps to its end
            // on the second call.
            runtime_.InjectPointerMove(step.from + (step.to - step.from) * float(t));
            if (t >= 1.0) {
                runtime_.InjectPointerUp(step.to);
                released_ = true;
            }
            return Progress::NeedsFrame;
        }

        case Kind::Type:
            if (phase == 0) {
                if (!engine::Input::isTextInputActive()) {
                    Fail(step, "no input field has the focus to type into");
                    return Progress::Done;
                }
                runtime_.InjectText(step.text);
                return Progress::NeedsFrame;
            }
            return Progress::Done;

        case Kind::KeyBack:
            if (phase == 0) runtime_.InjectKeyDown(engine::KeyCode::Escape);
            else if (phase == 1) runtime_.InjectKeyUp(engine::KeyCode::Escape);
            return phase < 2 ? Progress::NeedsFrame : Progress::Done;

        case Kind::Pause:
            // Minimised for one frame; the local clock moves on while nothing runs, as on a
            // phone; then restored.
            if (phase == 0) {
                runtime_.InjectMinimized(true);
                return Progress::NeedsFrame;
            }
            if (phase == 1) {
                engine::WallClock::Advance(engine::TimeSpan::FromSeconds(step.seconds));
                runtime_.InjectMinimized(false);
                return Progress::NeedsFrame;
            }
            return Progress::Done;

        case Kind::ClockAdvance:
            engine::WallClock::Advance(engine::TimeSpan::FromSeconds(step.seconds));
            return Progress::Done;

        case Kind::ClockSet:
            engine::WallClock::Set(step.when);
            return Progress::Done;

        case Kind::Shot:
            if (phase == 0) {
                // Empty until the callback answers, then true or false. The callback shares
                // ownership, so the flag is still there if the answer comes after this executor
                // has gone.
                shot_ = std::make_shared<std::optional<bool>>();
                runtime_.CaptureScreenshot(step.file, [shot = shot_](bool written) { *shot = written; });
                return Progress::NeedsFrame;
            }
            if (!shot_->has_value()) return Progress::NeedsFrame;
            if (!**shot_) Fail(step, "the frame could not be saved to " + step.file.string());
            return Progress::Done;

        case Kind::Dump:
            if (const std::string error = WriteVisibleTree(step.file); !error.empty())
                Fail(step, "the node tree could not be written to " + step.file.string() + ": " + error);
            return Progress::Done;

        case Kind::Expect:
            if (!Find(step.node)) Fail(step, "expected a visible node matching " + step.node);
            return Progress::Done;

        case Kind::ExpectText: {
            engine::GameObject* node = Find(step.node);
            if (!node) {
                Fail(step, "expected a visible node matching " + step.node);
                return Progress::Done;
            }
            // The text is compared as it stands, then without its tags, so a script may give
            // either form; the failure quotes it with the tags.
            const auto shown = ShownText(*node);
            if (!shown) Fail(step, step.node + " shows no text, expected " + Quoted(step.text));
            else if (*shown != step.text && engine::text::StripTags(*shown) != step.text)
                Fail(step, step.node + " shows " + Quoted(*shown) + ", expected " + Quoted(step.text));
            return Progress::Done;
        }

        case Kind::Quit:
            // BeforeFrame marks the script finished right after this, so a later RunEnded reports
            // nothing.
            engine::Application::Quit();
            return Progress::Done;
    }
    return Progress::Done;
}

}  // namespace app::play
