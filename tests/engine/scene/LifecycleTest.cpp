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

namespace {

// Per-frame steps declared at different places: the loop must find every one of them.
class LateOnly : public engine::Component {
public:
    explicit LateOnly(Journal& journal) : journal_(journal) {}

protected:
    void LateUpdate() override { journal_.Add(name() + ".LateUpdate@" + std::to_string(engine::Time::frameCount())); }
    Journal& journal_;
};
class InheritsLate : public LateOnly {
public:
    using LateOnly::LateOnly;
};
class PrivateFixed : public engine::Component {
public:
    explicit PrivateFixed(Journal& journal) : journal_(journal) {}

private:
    void FixedUpdate() override { journal_.Add(name() + ".FixedUpdate"); }
    Journal& journal_;
};

// Runs a callback once, from its Start or its LateUpdate.
class OnStart : public engine::Component {
public:
    explicit OnStart(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void Start() override { call_(); }

private:
    std::function<void()> call_;
};
class OnLateUpdate : public engine::Component {
public:
    explicit OnLateUpdate(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void LateUpdate() override {
        if (call_) std::exchange(call_, nullptr)();
    }

private:
    std::function<void()> call_;
};

// Whether every ancestor of node, and node itself, is switched on.
bool ActiveByWalkingUp(const engine::GameObject* node) {
    for (; node; node = node->parent())
        if (!node->activeSelf()) return false;
    return true;
}

}  // namespace

TEST_F(EngineTest, EveryFrameStepRunsWhereverItIsDeclaredInCreationOrder) {
    Journal& j = journal;
    engine::GameObject::Create("first")->AddComponent<Recorder>(j, "first");
    engine::GameObject::Create("late")->AddComponent<LateOnly>(j);
    engine::GameObject::Create("plain")->AddComponent<engine::Image>();  // no step of its own
    engine::GameObject::Create("inherited")->AddComponent<InheritsLate>(j);
    engine::GameObject::Create("fixed")->AddComponent<PrivateFixed>(j);
    engine::GameObject::Create("second")->AddComponent<Recorder>(j, "second");
    Step(6);
    EXPECT_THAT(j.With("first.Update"), testing::SizeIs(6));
    EXPECT_THAT(j.With("late.LateUpdate"), testing::SizeIs(6));
    EXPECT_THAT(j.With("inherited.LateUpdate"), testing::SizeIs(6)) << "a step inherited from a base class";
    EXPECT_EQ(j.Count("fixed.FixedUpdate"), 5) << "a private override, 0.1 s of 0.02 s steps";
    std::vector<std::string> frame3;
    for (const auto& line : j.lines)
        if (line.ends_with("@3")) frame3.push_back(line);
    EXPECT_THAT(frame3, ElementsAre("first.Update@3", "second.Update@3", "late.LateUpdate@3", "inherited.LateUpdate@3"));
}

TEST_F(EngineTest, AComponentWaitingToStartStartsTheFrameAfterItCan) {
    Journal& j = journal;
    // Woken, then switched off before its first Start: it waits, for as long as it takes.
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->AddComponent<Recorder>(j, "hidden");
    hidden->SetActive(false);
    auto* disabled = engine::GameObject::Create("disabled")->AddComponent<Recorder>(j, "disabled");
    disabled->SetEnabled(false);
    // Switched on by a Start that runs after its own turn in the same Start step.
    auto* woken = engine::GameObject::Create("woken");
    woken->AddComponent<Recorder>(j, "woken");
    woken->SetActive(false);
    engine::GameObject::Create("waker")->AddComponent<OnStart>([&] { woken->SetActive(true); });
    Step(3);
    EXPECT_THAT(j.With("woken."), ElementsAre("woken.Awake", "woken.OnEnable", "woken.OnDisable", "woken.OnEnable",
                                              "woken.Start", "woken.Update@2", "woken.Update@3"));

    engine::GameObject::Create("switch")->AddComponent<OnLateUpdate>([&] {
        hidden->SetActive(true);
        disabled->SetEnabled(true);
    });
    Step(2);
    EXPECT_THAT(j.With("hidden."), ElementsAre("hidden.Awake", "hidden.OnEnable", "hidden.OnDisable", "hidden.OnEnable",
                                               "hidden.Start", "hidden.Update@5"));
    EXPECT_THAT(j.With("disabled."), ElementsAre("disabled.Awake", "disabled.OnEnable", "disabled.OnDisable",
                                                 "disabled.OnEnable", "disabled.Start", "disabled.Update@5"));
}

TEST_F(EngineTest, UpdatesFollowComponentsAddedAndDestroyedDuringTheWalk) {
    Journal& j = journal;
    auto* before = engine::GameObject::Create("before")->AddComponent<Recorder>(j, "before");
    Recorder* after = nullptr;
    engine::GameObject::Create("actor")->AddComponent<OnUpdate>([&] {
        engine::Destroy(before);  // already updated this frame
        engine::Destroy(after);   // still to come: updates once more, as any destroy waits for the frame's end
        engine::GameObject::Create("added")->AddComponent<Recorder>(j, "added");
    });
    after = engine::GameObject::Create("after")->AddComponent<Recorder>(j, "after");
    Step();  // everything starts
    Step(2);
    EXPECT_THAT(j.With("before.Update"), ElementsAre("before.Update@1"));
    EXPECT_THAT(j.With("after.Update"), ElementsAre("after.Update@1"));
    EXPECT_THAT(j.With("added."), ElementsAre("added.Awake", "added.OnEnable", "added.Start", "added.Update@2",
                                              "added.Update@3"));

    // Later additions still join the walk after the clean-up.
    engine::GameObject::Create("later")->AddComponent<Recorder>(j, "later");
    Step();
    EXPECT_THAT(j.With("later.Update"), ElementsAre("later.Update@4"));
}

TEST_F(EngineTest, ActivityInTheHierarchyFollowsEverySwitchAndMove) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root);
    auto* b = engine::GameObject::Create("b", a);
    auto* c = engine::GameObject::Create("c", b);
    auto* other = engine::GameObject::Create("other");
    std::vector<engine::GameObject*> nodes = {root, a, b, c, other};
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a off", [&] { a->SetActive(false); }},
        {"made under an inactive parent", [&] { nodes.push_back(engine::GameObject::Create("d", b)); }},
        {"b moved to an active root", [&] { b->SetParent(other); }},
        {"b moved back", [&] { b->SetParent(a, false); }},
        {"b off inside the inactive a", [&] { b->SetActive(false); }},
        {"a on, b still off", [&] { a->SetActive(true); }},
        {"b on", [&] { b->SetActive(true); }},
        {"root off", [&] { root->SetActive(false); }},
        {"c made a root", [&] { c->SetParent(nullptr); }},
        {"kept across loads", [&] { engine::DontDestroyOnLoad(c); }},
        {"root on", [&] { root->SetActive(true); }},
        {"other off, a under it", [&] { other->SetActive(false), a->SetParent(other); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        for (engine::GameObject* node : nodes)
            EXPECT_EQ(node->activeInHierarchy(), ActiveByWalkingUp(node)) << node->name() << " after " << what;
    }
}

TEST_F(EngineTest, OnEnableSeesTheWholeSubtreeSwitchedOn) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent);
    parent->SetActive(false);
    bool childActive = false;
    struct Probe : engine::Component {
        std::function<void()> onEnable;
        void OnEnable() override {
            if (onEnable) onEnable();
        }
    };
    parent->AddComponent<Probe>()->onEnable = [&] { childActive = child->activeInHierarchy(); };
    parent->SetActive(true);
    EXPECT_TRUE(childActive);
}
