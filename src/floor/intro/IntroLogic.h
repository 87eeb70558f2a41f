#pragma once
// IntroLogic: the first-run story of scene "intro". The waiter greets the new manager,
// the heroine introduces herself, the player types the manager's name, and a short
// exchange leads into the shop floor. Each tutorial step 0-9 is one talk; the step is
// advanced once per talk before the next one starts, and the last one hands over to the
// floor at step 10 with the footer shown and the floor's music playing.
//
//   Step()            runs the story from the current step, at the scene's start
//   OnClickSetName()  the name entry's confirm button
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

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

    // Runs the story from the current tutorial step.
    void Step();
    void OnClickSetName();

protected:
    void Start() override;

private:
    // The steps from the current one on, until one hands over to the name entry or to
    // another scene. Routines of this object: they end with the scene.
    engine::Routine Story();
    engine::Routine AfterNameEntry();
    engine::Routine HandOverToTheFloor();
    // Shows window and plays the current step's pages; with a figure, it says "talk"
    // while a page types and "wait" when it has typed. Goes on after the last page.
    engine::Completion Talk(MessageBox* window, engine::SkeletonAnimation* figure);
    // The next step, with the window of this one hidden.
    void NextStep(MessageBox* window);
    void ShowFigures(bool waiter, bool heroine);
    void ShowMainPanel();
};
