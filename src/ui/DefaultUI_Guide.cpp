// The guide: the waiter's figure and the message window on the guide canvas.
#include "core/TutorialManager.h"
#include "engine/Log.h"
#include "ui/DefaultUI.h"
#include "ui/message/MessageBox.h"

namespace {

// Either reference may be empty; its step is then skipped. GuideFinished turns the camera off
// again, CloseTutorial the canvas.
void ShowGuideLayers(DefaultUI& root) {
    if (engine::Camera* camera = root.cameraSpotlight.Get()) camera->gameObject()->SetActive(true);
    if (engine::GameObject* guide = root.boyCanvas.Get()) guide->SetActive(true);
}

// The animation loops on track 0, so "talk" and "wait" replace each other there and each runs
// until the next call.
void PlayFigure(DefaultUI& root, const char* animation) {
    if (engine::SkeletonAnimation* figure = root.boyAnimation.Get()) figure->state().SetAnimation(0, animation, true);
}

}  // namespace

// The message window drives this: it gets the first page, a closing callback that ends in
// GuideFinished, and two callbacks that switch the figure between talking and waiting. Without a
// root or a window, Finish runs at once, so a caller waiting on it still goes on.
void DefaultUI::ShowTutorial(Utilities::VoidDelegate Finish) {
    DefaultUI* root = _instance.Get();
    MessageBox* box = root ? root->messageBox.Get() : nullptr;
    if (!box) {
        engine::Log::Warning("ShowTutorial: no guide window");
        if (Finish) Finish();
        return;
    }
    ShowGuideLayers(*root);
    const Tabula::TutorialsRow* first = TutorialManager::GetStartTurotialsRow();
    if (!first) {
        // A scene without pages has nothing to say: go on as after the closing tap.
        engine::Log::Error("ShowTutorial: the current tutorial scene has no pages");
        root->GuideFinished(std::move(Finish));
        return;
    }
    // The lambda is mutable because it moves its captured finish on. BindWeak ties the raw root
    // pointer to the root's lifetime.
    box->Show(*first, engine::BindWeak(root, [root, finish = std::move(Finish)]() mutable { root->GuideFinished(std::move(finish)); }),
              engine::BindWeak(root, [root] { PlayFigure(*root, "talk"); }),
              engine::BindWeak(root, [root] { PlayFigure(*root, "wait"); }));
}

void DefaultUI::MessageText(const std::string& message, Utilities::VoidDelegate Finish, bool isBoy) {
    DefaultUI* root = _instance.Get();
    MessageBox* box = root ? root->messageBox.Get() : nullptr;
    if (!box) {
        engine::Log::Warning("MessageText: no guide window");
        if (Finish) Finish();
        return;
    }
    ShowGuideLayers(*root);
    if (engine::SkeletonAnimation* figure = root->boyAnimation.Get()) figure->gameObject()->SetActive(isBoy);
    // With isBoy false both stay empty, so the window has no animation to start on the hidden
    // figure.
    Utilities::VoidDelegate talk, wait;
    if (isBoy) {
        talk = engine::BindWeak(root, [root] { PlayFigure(*root, "talk"); });
        wait = engine::BindWeak(root, [root] { PlayFigure(*root, "wait"); });
    }
    box->Show(message,
              engine::BindWeak(root, [root, finish = std::move(Finish)]() mutable { root->GuideFinished(std::move(finish)); }),
              std::move(talk), std::move(wait), isBoy);
}

// The spotlight camera is shared with the highlights: it stays on while spotLightObjects holds
// one, and RemoveHighlight turns it off later. finish runs last, so a finish that opens the next
// message gets its camera back on and keeps it.
void DefaultUI::GuideFinished(Utilities::VoidDelegate finish) {
    if (spotLightObjects.empty())
        if (engine::Camera* camera = cameraSpotlight.Get()) camera->gameObject()->SetActive(false);
    if (finish) finish();
}

// Hides only the canvas. RemoveHighlight reads that state: it leaves the camera on while the
// canvas is active.
void DefaultUI::CloseTutorial() {
    DefaultUI* root = _instance.Get();
    if (engine::GameObject* guide = root ? root->boyCanvas.Get() : nullptr) guide->SetActive(false);
}
