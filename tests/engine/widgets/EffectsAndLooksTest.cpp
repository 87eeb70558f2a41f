// The widget layer's effects and looks: a canvas tied to a camera, particle bursts and
// trails, and the held look of a button.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/CameraGate.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ParticleEmitter.h"
#include "engine/widgets/PressedLook.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;
using widgettest::Box;
using widgettest::Near;
using widgettest::PixelAt;

namespace {

class EffectsAndLooks : public testsupport::EngineTest {};

TEST_F(EffectsAndLooks, AGatedCanvasDrawsAndTakesTapsOnlyWhileItsCameraIsOn) {
    auto* below = Canvas::Create("Below", nullptr, 0);
    Box("Floor", below->gameObject(), {540, 960}, {400, 400}, Color::blue());
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* gated = Canvas::Create("Gated", nullptr, 10);
    gated->gameObject()->AddComponent<CameraGate>()->camera = camera;
    GameObject* box = Box("Box", gated->gameObject(), {540, 960}, {200, 200}, Color::red());
    widgettest::TapLog log;
    box->AddComponent<widgettest::TapRecorder>(log);

    const struct {
        bool cameraOn;
        Color seen;
        std::size_t taps;
    } cases[] = {{true, Color::red(), 1}, {false, Color::blue(), 1}, {true, Color::red(), 2}};
    for (const auto& c : cases) {
        camera->gameObject()->SetActive(c.cameraOn);
        Step();
        EXPECT_TRUE(Near(PixelAt(runtime.runtime(), {540, 960}), c.seen)) << c.cameraOn;
        Click({540, 960});
        EXPECT_EQ(log.names.size(), c.taps) << c.cameraOn;
    }
}

TEST_F(EffectsAndLooks, ABurstFliesOutFallsAndFadesWithinItsLifetime) {
    auto* canvas = Canvas::Create("Canvas");
    GameObject* node = GameObject::Create("Sparks", canvas->gameObject());
    auto* sparks = node->AddComponent<ParticleEmitter>();
    sparks->lifetime = 0.5f;
    sparks->gravity = {0, -1000};
    sparks->maxParticles = 20;
    sparks->Emit(30);
    EXPECT_EQ(sparks->ParticleCount(), 20u);  // never more than the cap
    EXPECT_TRUE(sparks->IsAlive());
    Step(20);  // a third of a second
    EXPECT_EQ(sparks->ParticleCount(), 20u);
    Step(12);
    EXPECT_EQ(sparks->ParticleCount(), 0u);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(EffectsAndLooks, ATrailKeepsComingWhilePlaying) {
    ParticleEmitter* sparks = GameObject::Create("Trail")->AddComponent<ParticleEmitter>();
    sparks->lifetime = 10;
    sparks->rate = 10;
    sparks->Play();
    sparks->Step(1.0f);
    EXPECT_EQ(sparks->ParticleCount(), 10u);
    sparks->Stop();
    sparks->Step(1.0f);
    EXPECT_EQ(sparks->ParticleCount(), 10u);
    EXPECT_TRUE(sparks->IsAlive());
}

TEST_F(EffectsAndLooks, AHeldButtonShrinksAndDarkensUntilTheFingerLiftsOrLeaves) {
    auto* canvas = Canvas::Create("Canvas");
    GameObject* node = Box("Button", canvas->gameObject(), {540, 960});
    node->AddComponent<Button>();
    auto* look = node->AddComponent<PressedLook>();
    auto* image = node->GetComponent<Image>();
    Step();
    runtime.Press({540, 960});
    EXPECT_TRUE(look->IsPressed());
    EXPECT_FLOAT_EQ(node->transform().localScale.x, look->pressedScale);
    EXPECT_LT(image->color.r, 1.0f);
    runtime.Release({540, 960});
    EXPECT_FALSE(look->IsPressed());
    EXPECT_FLOAT_EQ(node->transform().localScale.x, 1);
    EXPECT_EQ(image->color, Color::white());

    // Sliding off lets go of the look.
    runtime.Press({540, 960});
    runtime.Release({100, 100});
    EXPECT_FALSE(look->IsPressed());
    EXPECT_EQ(image->color, Color::white());
}

TEST_F(EffectsAndLooks, ADisabledButtonNeverLooksPressedAndKeepsItsGrey) {
    auto* canvas = Canvas::Create("Canvas");
    GameObject* node = Box("Button", canvas->gameObject(), {540, 960});
    auto* button = node->AddComponent<Button>();
    auto* look = node->AddComponent<PressedLook>();
    button->onClick.AddListener([button] { button->SetInteractableLook(false); });
    Step();
    Click({540, 960});  // the click itself disables it
    EXPECT_EQ(node->GetComponent<Image>()->color, Button::kDisabledGrey);
    runtime.Press({540, 960});
    EXPECT_FALSE(look->IsPressed());
    EXPECT_EQ(node->GetComponent<Image>()->color, Button::kDisabledGrey);
}

}  // namespace
