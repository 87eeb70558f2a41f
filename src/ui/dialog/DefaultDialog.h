#pragma once
// DefaultDialog: every question, notice and please-wait box of the game. A caller makes
// one from the dialog template, adds its own click actions and shows it; the dialog pops
// up on the default canvas, above everything shown there before (earlier dialogs too),
// and closes itself when any of its buttons is pressed. A dialog returns nothing: each
// button's click actions are the caller's continuation.
//
//   DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, question);
//   dialog->SetButtonYes("", [] { ... });   // "" keeps the label the style gave
//   dialog->Show();
//
// A progress dialog is an OK-style dialog whose button row the caller hides
// (dialog->YesNoButton->SetActive(false)); the player cannot close it, only the caller's
// Dismiss does. Keep a WeakRef to a dialog you close later: it is gone once closed.
//
// Opening: the frame grows from 0 to 1 in 0.5 s (easeOutBack). Closing (Dismiss): from
// that moment no button takes a tap, so one tap never runs two continuations; the frame
// shrinks to 0 in 0.4 s (easeInQuint) and the dialog is destroyed, unless Show was called
// again meanwhile, which opens it anew and makes its buttons work again.
#include <functional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Text.h"
#include "ui/dialog/DialogStyle.h"
#include "ui/share/ShareItems.h"

class DefaultDialog : public engine::Component, public engine::Cloneable<DefaultDialog> {
public:
    DialogStyle dialogStyle = DialogStyle::YesNo;
    // Wired in the template; all inside the dialog's own subtree.
    engine::Image* imgBackground = nullptr;
    engine::GameObject* dialogFrame = nullptr;  // scaled by the opening and closing
    engine::Text* txtTitle = nullptr;           // the whole message; size and colour markup render
    engine::GameObject* YesNoButton = nullptr;  // the row of Yes and No
    engine::Button* btnYes = nullptr;
    engine::Text* txtYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Text* txtNo = nullptr;
    ShareItems* shareItems = nullptr;           // shown in the Share style only
    engine::Button* btnEvents = nullptr;        // the third button, Events style only
    engine::Text* txtEvents = nullptr;
    engine::CanvasGroup* tapGuard = nullptr;    // off while the dialog closes
    // From Show until Dismiss; at the end of the closing it decides whether to destroy.
    bool isFinishShown = false;

    // A new copy of the template with the style applied and the title set, on no canvas
    // and invisible until Show. nullptr (and a log line) when no dialog manager exists.
    static DefaultDialog* Instantiate(DialogStyle style, const std::string& title);

    // text "" keeps the label; a non-empty click is added to the button's actions (they
    // only accumulate). Pressing the button also closes the dialog.
    void SetButtonYes(const std::string& text, std::function<void()> click);
    void SetButtonNo(const std::string& text, std::function<void()> click);
    void SetButtonEvent(const std::string& text, std::function<void()> click);

    void Show();
    void Dismiss();
    // The end of the closing animation.
    void ShowFinished();

    // The share block's completion. Setting it stores a wrapper that calls completion with
    // the same values and then closes the dialog.
    ShareDelegate ShareCompletion() const;
    void ShareCompletion(ShareDelegate completion);

    static constexpr auto CloneMembers() {
        using namespace engine::clone;
        return std::tuple{Copy(&DefaultDialog::dialogStyle), Link(&DefaultDialog::imgBackground), Link(&DefaultDialog::dialogFrame),
                          Link(&DefaultDialog::txtTitle),    Link(&DefaultDialog::YesNoButton),   Link(&DefaultDialog::btnYes),
                          Link(&DefaultDialog::txtYes),      Link(&DefaultDialog::btnNo),         Link(&DefaultDialog::txtNo),
                          Link(&DefaultDialog::shareItems),  Link(&DefaultDialog::btnEvents),     Link(&DefaultDialog::txtEvents),
                          Link(&DefaultDialog::tapGuard),    Copy(&DefaultDialog::isFinishShown)};
    }

private:
    void SetStyle(DialogStyle style);
    // Each button closes the dialog when pressed (the template's wiring, made per copy
    // because copied listeners would reach the template).
    void WireButtons();
};
