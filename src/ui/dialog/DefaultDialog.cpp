#include "ui/dialog/DefaultDialog.h"

#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/dialog/DialogManager.h"

namespace {

using Key = Tabula::Languages::rowIds;
using engine::tween::Ease;

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.4f;

void SetButton(engine::Button* button, engine::Text* label, const std::string& text, std::function<void()> click) {
    if (!text.empty() && label) label->SetText(text);
    if (click && button) button->onClick.AddListener(std::move(click));
}

void PlayOnClick(engine::Button* button, const char* sound) {
    if (button) button->onClick.AddListener([sound] { SoundManager::PlaySE(sound); });
}

}  // namespace

DefaultDialog* DefaultDialog::Instantiate(DialogStyle style, const std::string& title) {
    engine::GameObject* prefab = DialogManager::DefaultDialogPrefab();
    if (!prefab) {
        engine::Log::Error("No dialog template to show: " + title);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab);
    auto* dialog = copy->GetComponent<DefaultDialog>();
    if (!dialog) {
        engine::Log::Error("The dialog template has no DefaultDialog");
        engine::Destroy(copy);
        return nullptr;
    }
    dialog->WireButtons();
    dialog->SetStyle(style);
    dialog->txtTitle->SetText(title);
    return dialog;
}

void DefaultDialog::WireButtons() {
    for (engine::Button* button : {btnYes, btnNo, btnEvents})
        if (button) button->onClick.AddListener(engine::BindWeak(this, [this] { Dismiss(); }));
}

void DefaultDialog::SetStyle(DialogStyle style) {
    dialogStyle = style;
    txtYes->SetText(TabulaStringLocalize::GetLocalize(Key::Yes));
    PlayOnClick(btnYes, SE::System_OK);
    txtNo->SetText(TabulaStringLocalize::GetLocalize(Key::No));
    PlayOnClick(btnNo, SE::System_Cancel);

    const auto show = [](auto* part, bool visible) {
        if (part) part->gameObject()->SetActive(visible);
    };
    switch (style) {
        case DialogStyle::YesNo:
            YesNoButton->SetActive(true);
            show(shareItems, false);
            show(btnEvents, false);
            break;
        case DialogStyle::OK:
            YesNoButton->SetActive(true);
            show(btnNo, false);
            show(shareItems, false);
            show(btnEvents, false);
            break;
        case DialogStyle::Share:
            YesNoButton->SetActive(true);
            show(btnNo, false);
            show(shareItems, true);
            show(btnEvents, false);
            txtYes->SetText(TabulaStringLocalize::GetLocalize(Key::Close));
            break;
        case DialogStyle::Events:
            YesNoButton->SetActive(true);
            show(shareItems, false);
            show(btnEvents, true);
            PlayOnClick(btnEvents, SE::System_OK);
            break;
    }
}

void DefaultDialog::SetButtonYes(const std::string& text, std::function<void()> click) {
    SetButton(btnYes, txtYes, text, std::move(click));
}

void DefaultDialog::SetButtonNo(const std::string& text, std::function<void()> click) {
    SetButton(btnNo, txtNo, text, std::move(click));
}

void DefaultDialog::SetButtonEvent(const std::string& text, std::function<void()> click) {
    SetButton(btnEvents, txtEvents, text, std::move(click));
}

void DefaultDialog::Show() {
    isFinishShown = true;
    if (tapGuard) tapGuard->interactable = true;
    DialogManager::Show(gameObject());
    engine::Tweens::Kill(dialogFrame);
    dialogFrame->transform().localScale = {0, 0};
    engine::Tweens::ScaleTo(dialogFrame, {1, 1}, kOpenSeconds).SetEase(Ease::EaseOutBack);
}

void DefaultDialog::Dismiss() {
    if (tapGuard) tapGuard->interactable = false;
    isFinishShown = false;
    engine::Tweens::Kill(dialogFrame);
    engine::Tweens::ScaleTo(dialogFrame, {0, 0}, kCloseSeconds)
        .SetEase(Ease::EaseInQuint)
        .OnComplete(engine::BindWeak(this, [this] { ShowFinished(); }));
}

void DefaultDialog::ShowFinished() {
    if (!isFinishShown) DialogManager::Dismiss(gameObject());
}

ShareDelegate DefaultDialog::ShareCompletion() const { return shareItems ? shareItems->ShareCompletion : ShareDelegate{}; }

void DefaultDialog::ShareCompletion(ShareDelegate completion) {
    if (!shareItems) return;
    shareItems->ShareCompletion = engine::BindWeak(this, [this, completion](bool isSucceeded, Utilities::ShareType type) {
        if (completion) completion(isSucceeded, type);
        Dismiss();
    });
}
