#pragma once
// A headless engine with what the shell stands on, as the start-up scene builds it: the
// application manager (a new player registered), sound on the recording output, the fade
// manager and the interface root with its dialog layer.
#include <memory>
#include <string>
#include <vector>

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTestSupport.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"

namespace uitest {

using Key = Tabula::Languages::rowIds;
using Language = SystemManager::SupportLanguages;

// A key's text in the current language, as the screens show it.
inline std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

class UiTest : public testsupport::EngineTest {
protected:
    UiTest() {
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<audio::RecordingAudioOutput>(voices); });
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle != "sounds/se") return std::nullopt;
            // Short clips, so no effect is dropped for playing three times at once.
            return SoundManager::ClipList{soundtest::Clip(SE::System_OK, 0.05), soundtest::Clip(SE::System_Cancel, 0.05),
                                          soundtest::Clip(SE::Text_Key_Type, 0.05), soundtest::Clip(SE::Heart_Button, 0.05),
                                          soundtest::Clip(SE::Heart_Get, 0.05)};
        });
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
        SoundManager::Loading({});
        DefaultUI::Create();
        Step();  // the manager's start step: a new player; the root's curtain stands closed
        OpenCurtainAtOnce();
    }
    ~UiTest() override {
        runtime.End();
        audio::SetAudioOutputFactory({});
        SoundManager::SetClipSource({});
    }

    // The curtain drawn fully open without waiting for its animation, as the start-up
    // scene leaves it.
    static void OpenCurtainAtOnce() {
        DefaultUI::CurtainOpen(1, {});
        if (auto* curtain = DefaultUI::Instance()->animeCurtain.Get()) curtain->state().Update(60);
    }

    // The effects started so far, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output());
        if (!output) return names;
        for (const auto& e : output->Events())
            if (e.kind == audio::RecordingAudioOutput::Kind::Play && e.voice >= 2) names.push_back(e.clip);
        return names;
    }
    static void ClearSounds() {
        if (auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output())) output->ClearEvents();
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return int(std::count(names.begin(), names.end(), name));
    }

    // Frames of the fixed 1/60 s step for a span of seconds (rounded up).
    static int Frames(double seconds) { return int(std::ceil(seconds * 60 - 1e-6)); }

    // Taps the centre of a node as a finger would.
    void Tap(const engine::GameObject* node) {
        const auto corners = node->transform().GetWorldCorners();
        Click((corners[0] + corners[2]) * 0.5f);
    }
    void Tap(const engine::Component* component) { Tap(component->gameObject()); }
};

}  // namespace uitest
