#include "ui/message/MessageBox.h"

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/message/PlayerNameText.h"

namespace {

constexpr float kSecondsPerCharacter = 0.1f;
constexpr float kArrowHalfCycle = 0.5f;

std::string SpeakerLabel(const std::string& name) { return "\xE3\x80\x90" + name + "\xE3\x80\x91"; }  // 【name】

}  // namespace

void MessageBox::Show(const Tabula::TutorialsRow& startTutorial, Utilities::VoidDelegate messageFinished,
                      Utilities::VoidDelegate messageTextStart, Utilities::VoidDelegate messageTextEnd) {
    std::vector<const Tabula::TutorialsRow*> pages;
    for (const auto& row : Tabula::Tutorials::Instance().Rows)
        if (row._Scene == startTutorial._Scene) pages.push_back(&row);
    tutorialData = std::move(pages);
    Show(std::move(messageFinished), std::move(messageTextStart), std::move(messageTextEnd));
}

void MessageBox::Show(const std::string& message, Utilities::VoidDelegate messageFinished,
                      Utilities::VoidDelegate messageTextStart, Utilities::VoidDelegate messageTextEnd, bool isBoy) {
    tutorialData = std::nullopt;
    using Key = Tabula::Languages::rowIds;
    if (txtCharacterName) txtCharacterName->SetText(SpeakerLabel(TabulaStringLocalize::GetLocalize(isBoy ? Key::Waiter : Key::Owner)));
    _messageText = message;
    Show(std::move(messageFinished), std::move(messageTextStart), std::move(messageTextEnd));
}

void MessageBox::Show(Utilities::VoidDelegate messageFinished, Utilities::VoidDelegate messageTextStart,
                      Utilities::VoidDelegate messageTextEnd) {
    _tutorialIndex = 0;
    _messageFinished = std::move(messageFinished);
    _messageTextStart = std::move(messageTextStart);
    _messageTextEnd = std::move(messageTextEnd);
    // A tap before the first page begins must not count as "page complete".
    _onSkip = false;
    finished_ = false;
    ShowArrow(false);
    txtMessage->SetText("");
    if (leadIn_) StopCoroutine(leadIn_);
    if (typing_) StopCoroutine(typing_);
    leadIn_ = StartCoroutine(LeadIn());
}

engine::Routine MessageBox::LeadIn() {
    while (FadeManager::IsFading()) co_await engine::WaitForNextFrame{};
    BeginPage();
    co_await engine::WaitForNextFrame{};
    ShowArrow(true);
}

void MessageBox::BeginPage() {
    // One page types at a time: a page begun by a tap ends the one still typing.
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(TypePage());
}

engine::Routine MessageBox::TypePage() {
    txtMessage->SetText("");
    if (tutorialData && _tutorialIndex >= 0 && std::size_t(_tutorialIndex) < tutorialData->size()) {
        const Tabula::TutorialsRow& row = *(*tutorialData)[std::size_t(_tutorialIndex)];
        _messageText = TabulaStringLocalize::Text(row);
        if (txtCharacterName) txtCharacterName->SetText(SpeakerLabel(TabulaStringLocalize::Name(row)));
    }
    _messageText = ui::PutInPlayerName(_messageText);
    FitPage();
    if (_messageTextStart) _messageTextStart();
    _onSkip = false;

    std::size_t next = 0;  // byte offset of the next character to type
    std::string typed;
    while (true) {
        if (typed == _messageText || _onSkip) {
            txtMessage->SetText(_messageText);
            _onSkip = true;
            if (_messageTextEnd) _messageTextEnd();
            co_return;
        }
        SoundManager::PlaySE(SE::Text_Key_Type);
        std::size_t end = next;
        engine::utf8::Next(_messageText, end);
        typed.append(_messageText, next, end - next);
        next = end;
        txtMessage->SetText(typed);
        co_await engine::WaitForSeconds{kSecondsPerCharacter};
    }
}

void MessageBox::FitPage() {
    if (fullFontSize_ == 0) fullFontSize_ = txtMessage->fontSize;
    constexpr int kSmallestFontSize = 28;
    const float room = txtMessage->gameObject()->transform().rect().height;
    txtMessage->SetText(_messageText);
    txtMessage->fontSize = fullFontSize_;
    while (txtMessage->fontSize > kSmallestFontSize && txtMessage->PreferredLayoutSize().y > room) txtMessage->fontSize -= 2;
    txtMessage->SetText("");
}

void MessageBox::OnClickNext() {
    if (finished_) return;
    if (!_onSkip) {
        _onSkip = true;  // the next typing step shows the whole page
        return;
    }
    if (tutorialData && std::size_t(_tutorialIndex) + 1 < tutorialData->size()) {
        ++_tutorialIndex;
        SoundManager::PlaySE(SE::System_OK);
        BeginPage();
        return;
    }
    SoundManager::PlaySE(SE::System_OK);
    finished_ = true;
    if (leadIn_) StopCoroutine(leadIn_);
    ShowArrow(false);
    if (_messageFinished) _messageFinished();
}

void MessageBox::Start() {
    if (btnNextArrow) arrowRestY_ = btnNextArrow->transform().anchoredPosition.y;
    arrowTween_ = engine::Tweens::Value(this, 1, -1, kArrowHalfCycle, engine::BindWeak(this, [this](float value) {
                                            ArrowAnimation(value);
                                        }))
                      .SetEase(engine::tween::Ease::EaseOutExpo)
                      .SetLoop(engine::tween::LoopType::PingPong);
}

void MessageBox::ArrowAnimation(float value) {
    if (!btnNextArrow) return;
    auto& t = btnNextArrow->transform();
    if (!arrowRestY_) arrowRestY_ = t.anchoredPosition.y;
    // A place, not a step: the bob stays about its rest however the frames fall.
    t.anchoredPosition.y = *arrowRestY_ + value * arrowBob;
}

void MessageBox::ShowArrow(bool visible) {
    if (btnNextArrow) btnNextArrow->gameObject()->SetActive(visible);
}
