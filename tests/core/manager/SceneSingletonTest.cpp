// The scene singleton: first to wake registers, duplicates leave with their object,
// Instance searches the scenes, and a destroyed object is never handed out.
#include <gtest/gtest.h>

#include "core/SceneSingleton.h"
#include "engine/Log.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace singletontest {

class Probe final : public SceneSingleton<Probe> {
public:
    int wakes = 0;

protected:
    void Awake() override {
        SceneSingleton::Awake();
        ++wakes;
    }
};

using Singleton = testsupport::EngineTest;

TEST_F(Singleton, WithoutAnObjectInstanceWarnsWithTheFullTypeName) {
    engine::LogCapture log;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>{"singletontest::Probeis nothing"});
}

TEST_F(Singleton, TheFirstRegistersAndADuplicateLeavesWithItsWholeObject) {
    Probe* first = engine::GameObject::Create("first")->AddComponent<Probe>();
    engine::GameObject* second = engine::GameObject::Create("second");
    engine::WeakRef<engine::GameObject> secondChild = engine::GameObject::Create("child", second);
    Probe* duplicate = second->AddComponent<Probe>();
    EXPECT_EQ(duplicate->wakes, 1) << "the rest of a duplicate's wake still runs";
    EXPECT_EQ(Probe::Instance(), first);

    engine::WeakRef<engine::GameObject> secondRef = second;
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(secondChild);
    EXPECT_EQ(Probe::Instance(), first);
}

TEST_F(Singleton, ADestroyedObjectIsNeverReturned) {
    engine::GameObject* object = engine::GameObject::Create("probe");
    object->AddComponent<Probe>();
    engine::Destroy(object);
    Step();
    engine::LogCapture log;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Probeis nothing"));

    // A new one registers in its own wake.
    Probe* next = engine::GameObject::Create("next")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), next);
}

TEST_F(Singleton, InstanceFindsAnObjectThatHasNotWokenYet) {
    // During a scene build every wake waits for the builder: Instance must search.
    Probe* seenByBuilder = nullptr;
    engine::SceneManager::Register("singleton-scene", [&] {
        engine::GameObject::Create("probe")->AddComponent<Probe>();
        seenByBuilder = Probe::Instance();
    });
    engine::SceneManager::LoadScene("singleton-scene");
    Step();
    ASSERT_NE(seenByBuilder, nullptr);
    EXPECT_EQ(seenByBuilder->wakes, 1);
    EXPECT_EQ(Probe::Instance(), seenByBuilder) << "its own wake keeps the registration";
    engine::SceneManager::Unregister("singleton-scene");
}

}  // namespace singletontest
