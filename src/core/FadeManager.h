#pragma once
// FadeManager changes the scene behind a black curtain: the screen fades to black over
// interval seconds, the scene loads asynchronously, and the screen fades back in over
// interval seconds. Its object must outlive scene loads (the scene set-up arranges it),
// since the routine goes on in the new scene. One change at a time: a call while one
// runs is ignored, completion included.
//
//   FadeManager::LoadLevel(Utilities::SceneName::Game, 0.8f, {});
//
// An interval of 0 or less changes the scene without a fade: nothing is drawn, the scene
// switches once it has loaded, and IsFading holds until then.
#include <memory>
#include <string>

#include "core/SceneSingleton.h"
#include "core/Utilities/VoidDelegate.h"
#include "engine/loop/Routine.h"

namespace engine {
class Texture;
}

class FadeManager : public SceneSingleton<FadeManager> {
public:
    // Drawn over the whole screen tinted black; without one a plain black fill does the same.
    std::shared_ptr<engine::Texture> blackTexture;

    static void LoadLevel(const std::string& scene, float interval, Utilities::VoidDelegate completion = {});
    // True from LoadLevel to the end of the fade-in, loading frames included.
    static bool IsFading();

    // The overlay's opacity now (0..1).
    float FadeAlpha() const { return fadeAlpha; }

protected:
    void Awake() override;

private:
    engine::Routine TransScene(std::string scene, float interval);
    void DrawOverlay() const;

    float fadeAlpha = 0.0f;
    bool isFading = false;
    Utilities::VoidDelegate completionDelegate;
};
