/*
 * Pins down when a world calls component hooks and when changes to objects take effect. A test
 * fills a scene inside TestWorld::Build, runs frames with Step, and Journal components append
 * entries such as "a.Update" to a log that is then matched in order. The log is declared before
 * the TestWorld so that it outlives the components writing to it. The last two tests check
 * hierarchy and lookup results directly instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/test_world.h"

using coretest::Journal;
using coretest::TestWorld;
using ::testing::ElementsAre;

namespace {

// Works on a copy, so the caller's log stays whole. The match is on the end of the entry, so it
// drops that hook for each component. Filtering "Fixed" keeps a test independent of how many fixed
// steps fall in a frame.
std::vector<std::string> Without(std::vector<std::string> log, const std::string& hook) {
    std::erase_if(log, [&](const std::string& s) { return s.ends_with(hook); });
    return log;
}

TEST(Lifecycle, HooksRunInFrameOrder) {
    std::vector<std::string> log;
    TestWorld t({.fixedDeltaTime = 1.0f / 60});
    t.Build([&](pe::Scene& s) { s.Create("a").AddComponent<Journal>(log, "a"); });
    EXPECT_THAT(log, ElementsAre("a.Create", "a.Enable"));
    log.clear();
    t.Step();
    EXPECT_THAT(log, ElementsAre("a.Start", "a.Fixed", "a.Update", "a.Late"));
}

TEST(Lifecycle, BuilderSetsFieldsBeforeTheComponentWakes) {
    TestWorld t;
    struct Reader : pe::Component {
        int value = 0;
        // -1 differs from both the default 0 and the assigned 7, so a failure shows whether
        // OnCreate never ran or ran too early.
        int seenAtCreate = -1;
        void OnCreate() override { seenAtCreate = value; }
    };
    Reader* r = nullptr;
    t.Build([&](pe::Scene& s) {
        r = &s.Create("r").AddComponent<Reader>();
        // AddComponent has already returned, yet OnCreate has not run: inside Build, waking waits
        // until the builder is done.
        r->value = 7;
    });
    EXPECT_EQ(r->seenAtCreate, 7);
}

TEST(Lifecycle, ObjectCreatedDuringAFrameWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    std::vector<std::string> log;
    TestWorld t({.fixedDeltaTime = 10.0f});  // no fixed steps in this test
    Journal* spawner = nullptr;
    t.Build([&](pe::Scene& s) { spawner = &s.Create("spawner").AddComponent<Journal>(log, "s"); });
    t.Step();
    log.clear();
    spawner->onUpdate = [&] {
        spawner->onUpdate = nullptr;
        t.world.activeScene().Create("child").AddComponent<Journal>(log, "c");
    };
    t.Step();
    // The child wakes inside the running update pass but gets no Start, Update or Late this frame.
    EXPECT_THAT(Without(log, "Fixed"), ElementsAre("s.Update", "c.Create", "c.Enable", "s.Late"));
    log.clear();
    t.Step();
    // Start comes right before the child's own first Update and after the spawner's, not in a
    // separate pass ahead of the updates.
    EXPECT_THAT(Without(log, "Fixed"), ElementsAre("s.Update", "c.Start", "c.Update", "s.Late", "c.Late"));
}

// The passes skip components that never woke; one that wakes during a pass still runs in it when it
// comes later in creation order, and waits for the next frame when it comes earlier.
TEST(Lifecycle, ObjectsSwitchedOnDuringAPassRunInCreationOrder) {
    std::vector<std::string> log;
    TestWorld t({.fixedDeltaTime = 10.0f});  // no fixed steps in this test
    Journal* waker = nullptr;
    pe::Object *before = nullptr, *after = nullptr;
    t.Build([&](pe::Scene& s) {
        before = &s.Create("before");
        before->AddComponent<Journal>(log, "b");
        before->SetActive(false);
        waker = &s.Create("waker").AddComponent<Journal>(log, "w");
        s.Create("awake").AddComponent<Journal>(log, "a");
        after = &s.Create("after");
        after->AddComponent<Journal>(log, "z");
        after->SetActive(false);
    });
    t.Step();
    log.clear();
    waker->onUpdate = [&] {
        waker->onUpdate = nullptr;
        before->SetActive(true);
        after->SetActive(true);
    };
    t.Step();
    // The update pass stands at w when both objects wake. b lies behind it and has to wait; z lies
    // ahead, so it starts and updates after a. The late pass leaves out b too, since it has not
    // started.
    EXPECT_THAT(Without(log, "Fixed"),
                ElementsAre("w.Update", "b.Create", "b.Enable", "z.Create", "z.Enable", "a.Update", "z.Start",
                            "z.Update", "w.Late", "a.Late", "z.Late"));
    log.clear();
    t.Step();
    EXPECT_THAT(Without(log, "Fixed"), ElementsAre("b.Start", "b.Update", "w.Update", "a.Update", "z.Update",
                                                   "b.Late", "w.Late", "a.Late", "z.Late"));
}

// The passes visit only the types that override their hook; starting still reaches every component, and a
// hook overridden out of reach (private, or further down) still runs.
struct StartsAndLate : pe::Component {
    // Set by the builder right after AddComponent. The hooks use it unchecked, so it has to be
    // filled before the first frame.
    std::vector<std::string>* log = nullptr;
    void OnStart() override { log->push_back("Start"); }
    void OnLateUpdate() override { log->push_back("Late"); }
};
class HiddenUpdate : public pe::Component {
  public:
    std::vector<std::string>* log = nullptr;

  private:
    // Private stops outside code from naming the override, not virtual dispatch from calling it. A
    // detection that forms &HiddenUpdate::OnUpdate from outside the class would be denied access.
    void OnUpdate() override { log->push_back("Update"); }
};
// Declares no hook itself, so looking at this type's own members alone would miss the inherited
// override.
struct DerivedUpdate : HiddenUpdate {};

TEST(Lifecycle, EachPassReachesTheTypesThatOverrideItsHook) {
    std::vector<std::string> starts, hidden, derived;
    TestWorld t({.fixedDeltaTime = 1.0f / 60});
    t.Build([&](pe::Scene& s) {
        s.Create("a").AddComponent<StartsAndLate>().log = &starts;
        s.Create("b").AddComponent<HiddenUpdate>().log = &hidden;
        s.Create("c").AddComponent<DerivedUpdate>().log = &derived;
    });
    t.Step(2);
    EXPECT_THAT(starts, ElementsAre("Start", "Late", "Late"));
    EXPECT_THAT(hidden, ElementsAre("Update", "Update"));
    EXPECT_THAT(derived, ElementsAre("Update", "Update"));
}

TEST(Lifecycle, DeactivationDisablesChildrenAndReactivationEnablesWithoutSecondCreate) {
    std::vector<std::string> log;
    TestWorld t;
    pe::Object* parent = nullptr;
    t.Build([&](pe::Scene& s) {
        parent = &s.Create("p");
        parent->AddComponent<Journal>(log, "p");
        s.Create("c", parent).AddComponent<Journal>(log, "c");
    });
    t.Step();
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(parent->child(0)->activeInHierarchy());
    EXPECT_TRUE(parent->child(0)->activeSelf());
    t.Step();
    parent->SetActive(true);
    // No Update or Late appears from the frame in between, and coming back brings neither Create
    // nor Start again. The parent goes first both ways.
    EXPECT_THAT(Without(log, "Fixed"), ElementsAre("p.Disable", "c.Disable", "p.Enable", "c.Enable"));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;
    TestWorld t;
    pe::Object* o = nullptr;
    t.Build([&](pe::Scene& s) {
        o = &s.Create("o");
        o->SetActive(false);
        o->AddComponent<Journal>(log, "o");
    });
    t.Step();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    // No frame is stepped first: SetActive itself runs both hooks before it returns.
    EXPECT_THAT(log, ElementsAre("o.Create", "o.Enable"));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    std::vector<std::string> log;
    TestWorld t;
    pe::Object* o = nullptr;
    t.Build([&](pe::Scene& s) {
        o = &s.Create("o");
        o->AddComponent<Journal>(log, "o");
        s.Create("child", o).AddComponent<Journal>(log, "child");
    });
    pe::Ref<pe::Object> ref(o);
    pe::Ref<Journal> childJournal(o->child(0)->GetComponent<Journal>());
    t.Step();
    log.clear();
    t.world.Destroy(*o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childJournal);
    EXPECT_EQ(t.world.Find("o"), nullptr);
    auto tail = Without(Without(log, "Fixed"), "Update");
    tail = Without(tail, "Late");
    // The whole subtree is disabled before the first Destroy, parent before child in both rounds,
    // so a Destroy hook runs with its relatives already switched off.
    EXPECT_THAT(tail, ElementsAre("o.Disable", "child.Disable", "o.Destroy", "child.Destroy"));
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
    TestWorld t;
    pe::Object* o = nullptr;
    t.Build([&](pe::Scene& s) { o = &s.Create("o"); });
    pe::Ref<pe::Object> ref(o);
    t.world.Destroy(*o, 0.5f);
    t.world.SetTimeScale(0);
    t.Step(60);
    EXPECT_TRUE(ref);
    t.world.SetTimeScale(1);
    // With frames of 1/60 s, 29 make about 0.483 s and 31 about 0.517 s. The test avoids checking
    // at frame 30, where summed float steps could land on either side of 0.5.
    t.Step(29);
    EXPECT_TRUE(ref);
    t.Step(2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ComponentsAddedAndRemovedAtRunTime) {
    std::vector<std::string> log;
    TestWorld t;
    pe::Object* o = nullptr;
    t.Build([&](pe::Scene& s) { o = &s.Create("o"); });
    t.Step();
    auto& j = o->AddComponent<Journal>(log, "j");
    EXPECT_THAT(log, ElementsAre("j.Create", "j.Enable"));
    EXPECT_EQ(o->GetComponent<Journal>(), &j);
    pe::Ref<Journal> ref(j);
    t.world.Destroy(j);
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Journal>(), nullptr);
    EXPECT_EQ(log.back(), "j.Destroy");
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButStillWakes) {
    std::vector<std::string> log;
    TestWorld t;
    Journal* j = nullptr;
    t.Build([&](pe::Scene& s) {
        j = &s.Create("o").AddComponent<Journal>(log, "j");
        j->SetEnabled(false);
    });
    t.Step();
    // Create runs once the scene is built even for a disabled component. Enable waits for
    // SetEnabled(true), and Start for the frame after that.
    EXPECT_THAT(log, ElementsAre("j.Create"));
    j->SetEnabled(true);
    t.Step();
    EXPECT_THAT(Without(log, "Fixed"), ElementsAre("j.Create", "j.Enable", "j.Start", "j.Update", "j.Late"));
}

TEST(Lifecycle, ASwitchedOffComponentRunsAgainOnceSwitchedOnWhateverHappenedMeanwhile) {
    // Switched off (or its object switched off) while the scene changes around it, then on again.
    for (bool byObject : {false, true}) {
        SCOPED_TRACE(byObject ? "its object" : "the component");
        std::vector<std::string> log;
        TestWorld t;
        Journal *started = nullptr, *waiting = nullptr;
        t.Build([&](pe::Scene& s) {
            started = &s.Create("a").AddComponent<Journal>(log, "a");
            waiting = &s.Create("b").AddComponent<Journal>(log, "b");
            waiting->SetEnabled(false);  // never started
        });
        t.Step();
        // Sets the wanted state through the switch this round tests. In the object round the
        // component is enabled first; otherwise waiting, disabled by the builder, would stay off
        // whatever its object did.
        auto off = [&](Journal* j, bool on) {
            if (byObject) {
                j->SetEnabled(true);
                j->object().SetActive(on);
            } else {
                j->SetEnabled(on);
            }
        };
        off(started, false);
        off(waiting, false);
        t.world.activeScene().Create("newcomer").AddComponent<Journal>(log, "n");
        t.Step(2);
        log.clear();
        off(started, true);
        off(waiting, true);
        t.Step();
        // a had its Start in the first frame and gets no second one; b never started, so its Start
        // comes now. The updates keep creation order, with the newcomer last although it was
        // running before these two came back.
        EXPECT_THAT(Without(Without(log, "Fixed"), "Late"),
                    ElementsAre("a.Enable", "b.Enable", "b.Start", "a.Update", "b.Update", "n.Update"));
    }
}

TEST(Lifecycle, AppEventsReachEveryLiveComponentAndQuitOnce) {
    std::vector<std::string> log;
    TestWorld t;
    t.Build([&](pe::Scene& s) { s.Create("o").AddComponent<Journal>(log, "o"); });
    t.Step();
    log.clear();
    t.platform.InjectFocus(false);
    t.platform.InjectPause(true);
    t.platform.InjectPause(false);
    t.platform.InjectQuit();
    t.Step();
    // The quit was already delivered by the frame above; this second delivery must not log another
    // o.Quit.
    t.world.DeliverQuit();
    auto events = Without(Without(Without(Without(log, "Fixed"), "Update"), "Late"), "Start");
    EXPECT_THAT(events, ElementsAre("o.Blur", "o.Pause", "o.Resume", "o.Quit"));
    EXPECT_TRUE(t.platform.quitRequested());
}

TEST(Hierarchy, ReparentKeepsWorldPoseAndEnumeratesInOrder) {
    TestWorld t;
    pe::Object *a = nullptr, *b = nullptr;
    t.Build([&](pe::Scene& s) {
        a = &s.Create("a");
        a->SetPosition({10, 0, 0});
        a->SetRotation(pe::EulerDegrees(0, 90, 0));
        b = &s.Create("b");
        b->SetPosition({10, 0, 5});
    });
    b->SetParent(a, true);
    EXPECT_NEAR(glm::distance(b->position(), pe::Vec3(10, 0, 5)), 0, 1e-4);
    // b sits 5 along z from a in world space, so moving a to the origin must carry b to (0, 0, 5);
    // a's rotation does not change.
    a->SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(b->position(), pe::Vec3(0, 0, 5)), 0, 1e-4);
    EXPECT_EQ(a->FindChild("b"), b);
    EXPECT_EQ(t.world.Find("a/b"), b);

    auto build = pe::MakeTemplate("body", [](pe::Object& root) {
        auto& s = root.scene();
        auto& neck = s.Create("neck", &root);
        s.Create("head", &neck);
        s.Create("tail", &root);
    });
    auto names = [](pe::Object& root) {
        std::vector<std::string> out;
        root.ForEachInHierarchy([&](pe::Object& o) { out.push_back(o.name); });
        return out;
    };
    auto& one = t.world.activeScene().Instantiate(*build, {1, 0, 0}, pe::kIdentityRotation);
    auto& two = t.world.activeScene().Instantiate(*build, {2, 0, 0}, pe::kIdentityRotation);
    EXPECT_EQ(names(one), names(two));
    // Depth first: head, a grandchild, comes before tail, a direct child of the root. The root is
    // named after the template.
    EXPECT_THAT(names(one), ElementsAre("body", "neck", "head", "tail"));
}

TEST(Queries, FindByNameTagAndTypeAcrossActiveAndKeptScenes) {
    TestWorld t;
    struct Marker : pe::Component {};
    t.Build([&](pe::Scene& s) {
        auto& a = s.Create("a");
        a.tag = "Respawn";
        a.AddComponent<Marker>();
        auto& kept = s.Create("kept");
        kept.AddComponent<Marker>();
        t.world.KeepAcrossScenes(kept);
        auto& hidden = s.Create("hidden");
        hidden.tag = "Respawn";
        hidden.SetActive(false);
    });
    // hidden carries the same tag but is inactive, so just a counts.
    EXPECT_EQ(t.world.FindAllWithTag("Respawn").size(), 1u);
    EXPECT_EQ(t.world.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_NE(t.world.Find("kept"), nullptr);
    EXPECT_EQ(t.world.Find("hidden"), nullptr);
    // Builds an empty scene in place of the first: a goes with it, while kept survives through
    // KeepAcrossScenes.
    t.Build([](pe::Scene&) {});
    EXPECT_EQ(t.world.Find("a"), nullptr);
    EXPECT_NE(t.world.Find("kept"), nullptr);
}

}  // namespace
