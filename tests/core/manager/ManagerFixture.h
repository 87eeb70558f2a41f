#pragma once
// A headless engine with the application manager as the start-up scene holds it, and the
// process-wide hooks the manager reads put back after each test.
#include <functional>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "engine/loop/Application.h"
#include "engine/scene/GameObject.h"
#include "platform/Ads.h"
#include "support/EngineFixture.h"

namespace managertest {

// Calls fn in its Update, for work that must happen inside a frame.
class OnUpdate final : public engine::Component {
public:
    explicit OnUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void Update() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class ManagerTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        platform::SetAds(nullptr);
        engine::Application::SetUrlOpener({});
        engine::Device::SetLocaleOverride("");
        engine::Settings::ClearOverrides();
    }

    // The manager's object; it wakes now and starts in the next frame.
    static SystemManager* CreateManager(const char* name = "SystemManager") {
        return engine::GameObject::Create(name)->AddComponent<SystemManager>();
    }

    // Subscribes to the start-up signal for this test only (each test starts with none).
    static void OnInit(std::function<void()> handler) { SystemManager::InitHandler.Add(std::move(handler)); }
};

}  // namespace managertest
