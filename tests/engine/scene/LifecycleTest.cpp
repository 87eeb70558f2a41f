// Waking, starting, updating and destroying scene objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

using testsupport::Journal;
using testsupport::Recorder;
using testing::ElementsAre;
using testsupport::EngineTest;

namespace {

// Runs a callback from its Update, for arranging things "during an update".
class OnUpdate : public engine::Component {
public:
    explicit OnUpdate(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void Update() override {
        if (call_) std::exchange(call_, nullptr)();
    }

private:
    std::function<void()> call_;
};

// Creates another recorder from its own Awake, as managers do with their helpers.
class Spawner : public Recorder {
public:
    Spawner(Journal& journal, std::string tag) : Recorder(journal, std::move(tag)), journal_(journal) {}

protected:
    void Awake() override {
        Recorder::Awake();
        engine::GameObject::Create("spawned")->AddComponent<Recorder>(journal_, "spawned");
    }

private:
    Journal& journal_;
};

}  // namespace

TEST_F(EngineTest, SceneLoadWakesEveryObjectBeforeAnyStarts) {
    Journal& j = journal;
    engine::SceneManager::Register("lifecycle", [&] {
        auto* a = engine::GameObject::Create("a");
        a->AddComponent<Recorder>(j, "a");
        // Awake must wait for the builder even though the builder goes on after it.
        EXPECT_TRUE(j.lines.empty());
        engine::GameObject::Create("b", a)->AddComponent<Spawner>(j, "b");
        engine::GameObject::Create("c")->AddComponent<Recorder>(j, "c");
    });
    engine::SceneManager::LoadScene("lifecycle");
    Step(2);

    // The load takes effect at the end of frame 1; frame 2 starts and updates.
    EXPECT_THAT(j.lines, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "spawned.Awake", "spawned.OnEnable",
                                     "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start", "b.Start", "spawned.Start",
                                     "c.Start", "a.Update@2", "b.Update@2", "c.Update@2", "spawned.Update@2"))
        << "Starts follow the order of waking, updates the order of creation";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "lifecycle");
}

TEST_F(EngineTest, ComponentsAddedAtRunTimeWakeAtOnceAndStartNextFrame) {
    Journal& j = journal;
    auto* host = engine::GameObject::Create("host");
    host->AddComponent<Recorder>(j, "early");
    EXPECT_THAT(j.lines, ElementsAre("early.Awake", "early.OnEnable"));
    Step();
    // Added during frame 2's Update: no Start or Update in that frame.
    host->AddComponent<OnUpdate>([&] { engine::GameObject::Create("late")->AddComponent<Recorder>(j, "late"); });
    Step(2);
    EXPECT_THAT(j.With("late."), ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update@3"));
    EXPECT_THAT(j.With("early.Update"), ElementsAre("early.Update@1", "early.Update@2", "early.Update@3"));
}

TEST_F(EngineTest, InactiveObjectsWakeWhenFirstActivated) {
    Journal& j = journal;
    auto* parent = engine::GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("child", parent);
    child->AddComponent<Recorder>(j, "child");
    Step();
    EXPECT_TRUE(j.lines.empty()) << "nothing runs under an inactive parent";

    parent->SetActive(true);
    EXPECT_THAT(j.lines, ElementsAre("child.Awake", "child.OnEnable"));
    Step();
    child->GetComponent<Recorder>()->SetEnabled(false);
    parent->SetActive(false);  // already disabled: no second OnDisable
    parent->SetActive(true);
    Step();
    EXPECT_THAT(j.lines, ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.Update@2", "child.OnDisable"));
}

TEST_F(EngineTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    Journal& j = journal;
    engine::GameObject* victim = nullptr;
    bool stillThereAfterDestroy = false;
    // The killer updates first (creation order), so the victim's update comes after it.
    auto* killer = engine::GameObject::Create("killer");
    killer->AddComponent<OnUpdate>([&] {
        engine::Destroy(victim);
        engine::Destroy(victim);  // idempotent
        stillThereAfterDestroy = victim->IsAlive() && victim->childCount() == 1;
    });
    victim = engine::GameObject::Create("victim");
    auto* child = engine::GameObject::Create("child", victim);
    child->AddComponent<Recorder>(j, "child");
    engine::WeakRef<engine::GameObject> victimRef = victim;
    engine::WeakRef<Recorder> childRef = child->GetComponent<Recorder>();

    Step();
    EXPECT_TRUE(stillThereAfterDestroy);
    EXPECT_THAT(j.lines, ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.Update@1",
                                     "child.OnDisable", "child.OnDestroy"))
        << "the update after the destroy call still ran; OnDestroy came once, at the end of the frame";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_TRUE(victimRef.IsGone());
    EXPECT_THAT(engine::SceneManager::GetRootGameObjects(), ElementsAre(killer));
    Step();
    EXPECT_EQ(j.With("child.Update").size(), 1u);
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
    Journal& j = journal;
    auto* go = engine::GameObject::Create("go");
    auto* recorder = go->AddComponent<Recorder>(j, "r");
    engine::Destroy(recorder);
    EXPECT_EQ(go->GetComponent<Recorder>(), recorder) << "still there until the end of the frame";
    Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_THAT(j.lines, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update@1", "r.OnDisable", "r.OnDestroy"));
}

TEST_F(EngineTest, CallbacksBoundToAGoneTargetAreDropped) {
    auto* target = engine::GameObject::Create("target");
    int calls = 0;
    std::function<void(int)> callback = engine::BindWeak(target, [&](int n) { calls += n; });
    callback(2);
    engine::Destroy(target);
    callback(3);  // the destroy has not taken effect yet
    Step();
    callback(100);
    EXPECT_EQ(calls, 5);
}

TEST_F(EngineTest, TreeQueriesAndReparenting) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root);
    auto* b = engine::GameObject::Create("b", a);
    b->AddComponent<engine::Image>();
    a->SetActive(false);

    EXPECT_EQ(root->FindChild("b"), b) << "FindChild sees inactive nodes";
    EXPECT_EQ(engine::GameObject::Find("b"), nullptr) << "Find only sees active ones";
    EXPECT_EQ(root->GetComponentInChildren<engine::Image>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<engine::Image>(true), b->GetComponent<engine::Image>());
    EXPECT_EQ(engine::FindObjectOfType<engine::Image>(), nullptr);
    a->SetActive(true);
    EXPECT_EQ(engine::GameObject::Find("b"), b);
    EXPECT_EQ(b->GetComponentInParent<engine::Image>(), b->GetComponent<engine::Image>());

    {
        engine::LogCapture log;
        a->SetParent(b);
        EXPECT_TRUE(log.Contains("own descendant"));
    }
    EXPECT_EQ(a->parent(), root);

    auto* c = engine::GameObject::Create("c", root);
    c->SetSiblingIndex(0);
    EXPECT_THAT(root->children(), ElementsAre(c, a));
    b->SetParent(nullptr);
    EXPECT_THAT(engine::SceneManager::GetRootGameObjects(), ElementsAre(root, b));
}
