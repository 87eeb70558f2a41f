#pragma once
#include <memory>

// The Android back key as a service of the application manager: each frame, after the
// tutorial with a pop-up menu open it closes the menus; otherwise it asks to quit. A panel
// that takes the back key itself (core::hooks::IsBackKeyTaken) leaves both alone.
class BackKey {
public:
    // The frame's check; the registered manager runs it from its Update.
    void OnFrame();
    // The quit question, at most one at a time: Yes quits, No closes it. Without a dialog
    // layer (core::hooks::ShowQuitDialog) it is only logged.
    void ShowQuitQuestion();
    bool QuitQuestionShown() const { return *quitShown_; }

private:
    // Shared with the open question's buttons, which may outlive the service.
    std::shared_ptr<bool> quitShown_ = std::make_shared<bool>(false);
};
