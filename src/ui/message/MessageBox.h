#pragma once
// MessageBox: the talking window of the guide and of the intro story. It types a page one
// character at a time with a key sound, completes the page on a tap, goes to the next
// page on the next tap, and reports when the player has tapped past the last page. It
// shows either every page of one tutorial scene or one plain message. The window never
// hides itself; its owner shows and hides it.
//
//   window->Show(*TutorialManager::GetStartTurotialsRow(), onFinished, onTypingStarts, onTypingEnds);
//   window->Show(text, onFinished, {}, {}, /*isBoy*/ true);     // speaker 【Waiter】
//
// Typing: one character (a whole code point, never a part of one) every 0.1 s of game
// time, one "text_key_type" per character, so a page of n characters completes 0.1 s
// after its last character. "<name>" becomes the player's name, shown as typed (markup
// in a name is not interpreted). Nothing types while a black fade runs. The next arrow
// appears a frame after typing begins and bobs until the closing tap; after that tap the
// window takes no taps until the next Show, so the caller's finish runs once.
#include <optional>
#include <string>
#include <vector>

#include "core/Utilities/VoidDelegate.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "tables/sheets/Tutorials.h"

class MessageBox : public engine::Component {
public:
    // The pages being shown; nullopt while a plain message shows.
    std::optional<std::vector<const Tabula::TutorialsRow*>> tutorialData = std::vector<const Tabula::TutorialsRow*>{};
    // Wired by the window's template; the speaker label is optional.
    engine::Text* txtCharacterName = nullptr;
    engine::Text* txtMessage = nullptr;
    engine::Button* btnNextArrow = nullptr;
    // How far the arrow bobs above and below its resting place.
    float arrowBob = 12;

    // Every page of startTutorial's scene, in table order.
    void Show(const Tabula::TutorialsRow& startTutorial, Utilities::VoidDelegate messageFinished,
              Utilities::VoidDelegate messageTextStart, Utilities::VoidDelegate messageTextEnd);
    // One plain page spoken by the waiter (isBoy) or the owner.
    void Show(const std::string& message, Utilities::VoidDelegate messageFinished,
              Utilities::VoidDelegate messageTextStart, Utilities::VoidDelegate messageTextEnd, bool isBoy);
    // The start both use: first page, callbacks stored, arrow hidden, text cleared.
    void Show(Utilities::VoidDelegate messageFinished, Utilities::VoidDelegate messageTextStart,
              Utilities::VoidDelegate messageTextEnd);

    // The window's tap: completes a typing page, else goes on to the next page, else finishes.
    void OnClickNext();
    // Places the arrow for a bob value in -1..1 (the arrow tween's value).
    void ArrowAnimation(float value);

    // The full text of the current page (after the name was put in).
    const std::string& messageText() const { return _messageText; }
    bool IsPageComplete() const { return _onSkip; }

protected:
    void Start() override;

private:
    engine::Routine LeadIn();
    engine::Routine TypePage();
    void BeginPage();
    void ShowArrow(bool visible);
    // Sets the message's font size for the whole page: the window's own size, smaller
    // steps only when the page would run out of the window.
    void FitPage();

    int _tutorialIndex = 0;
    bool _onSkip = false;
    std::string _messageText;
    Utilities::VoidDelegate _messageFinished;
    Utilities::VoidDelegate _messageTextStart;
    Utilities::VoidDelegate _messageTextEnd;

    engine::RoutineHandle leadIn_;
    engine::RoutineHandle typing_;
    // After the closing tap further taps do nothing until the next Show, so the caller's
    // finish runs once however often the player taps.
    bool finished_ = false;
    std::optional<float> arrowRestY_;
    int fullFontSize_ = 0;  // the window's own message size, taken on the first page
    engine::tween::TweenHandle arrowTween_;
};
