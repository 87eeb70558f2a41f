#pragma once
// IntroLogic: the first-run story of scene "intro". The waiter greets the new manager,
// the heroine introduces herself, the player types the manager's name, and a short
// exchange leads into the shop floor. Each tutorial step 0-9 is one talk; the step is
// advanced once per talk before the next one starts, and the last one hands over to the
// floor at step 10 with the footer shown and the floor's music playing.
//
//   Step()            runs at the scene's start and after each talk's pause
//   OnClickSetName()  the name entry's confirm button
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include <functional>

#include "engine/render/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"

class MessageBox;

class IntroLogic : public engine::Component {
public:
    // The opening panel of step 1, its window and heroine.
    engine::GameObject* panelIntro = nullptr;
    MessageBox* messageBoxIntro = nullptr;
    engine::SkeletonAnimation* introAnimation = nullptr;
    // The main panel's background and figures.
    engine::Image* spriteBackground = nullptr;
    engine::SkeletonAnimation* tevriAnimation = nullptr;
    engine::SkeletonAnimation* boyAnimation = nullptr;
    // Decoration the story does not touch.
    engine::Text* txtDot = nullptr;
    engine::Image* imgBlack = nullptr;
    // The main panel, its name entry and its window.
    engine::GameObject* panelInput = nullptr;
    engine::GameObject* inputFrame = nullptr;
    engine::InputField* inputName = nullptr;
    MessageBox* messageBoxInput = nullptr;

    // Dispatches on the current tutorial step.
    void Step();
    void OnClickSetName();

protected:
    void Start() override;

private:
    // Shows window, plays the current step's pages and, with a figure, switches it to
    // "talk" while a page types and "wait" when it has typed.
    void Talk(MessageBox* window, engine::SkeletonAnimation* figure, std::function<void()> finished);
    // Next step, window hidden, the intro step again after seconds.
    void NextAfter(MessageBox* window, float seconds);
    void ShowFigures(bool waiter, bool heroine);
    void ShowMainPanel();
    void Finish();
    // Wraps a step so it is dropped once the scene is gone.
    std::function<void()> Later(void (IntroLogic::*step)());
};
