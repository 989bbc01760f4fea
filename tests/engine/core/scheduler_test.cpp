/*
 * Runs delayed calls and routines on a component and counts the frames until they fire. Both
 * belong to the component that started them, so cancelling, deactivating or destroying is what
 * ends them, each by its own rule. Time moves only through Step, at 1/60 s a frame, and even the
 * real-time variants follow that frame length. One second is therefore 60 frames at scale 1,
 * whatever the machine's speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "tests/engine/core/test_world.h"

using coretest::TestWorld;
using ::testing::ElementsAre;

namespace {

struct Owner : pe::Component {};

// Builds its scene at once, so both pointers are set when the constructor returns. The world owns
// what they point to, and they must not be used after the object is destroyed.
struct Fixture {
    TestWorld t;
    Owner* owner = nullptr;
    pe::Object* object = nullptr;
    Fixture() {
        t.Build([&](pe::Scene& s) {
            object = &s.Create("owner");
            owner = &object->AddComponent<Owner>();
        });
    }
};

// Frames (at 60 a second) until a 1 s delayed call and a 1 s routine wait fire, by time scale.
TEST(Scheduler, DelaysFollowTheTimeScaleOrRealTime) {
    struct Case {
        float timeScale;
        bool realtime;
        int framesToFire;  // -1: never within 300 frames
    };
    // At scale 0.5 a frame brings only 1/120 s of game time, so 1 s takes 120 frames; at scale 0
    // it never comes. Real-time delays ignore the scale and stay at 60.
    for (Case c : {Case{1, false, 60}, Case{0.5f, false, 120}, Case{0, false, -1}, Case{0, true, 60},
                   Case{0.5f, true, 60}}) {
        Fixture f;
        f.t.world.SetTimeScale(c.timeScale);
        // The callbacks share the loop's frame counter and record its value when they fire. A -1
        // left at the end means that nothing fired.
        int callFrame = -1, routineFrame = -1, frame = 0;
        if (c.realtime)
            f.owner->InvokeRealtime("call", 1.0, [&] { callFrame = frame; });
        else
            f.owner->Invoke("call", 1.0, [&] { callFrame = frame; });
        // The lambda needs a name because a coroutine reaches its captures through the lambda
        // object. Called on a temporary, it would resume after its wait with dangling captures.
        // The flag is a parameter and is copied into the coroutine.
        auto routine = [&](bool realtime) -> pe::Routine {
            if (realtime)
                co_await pe::WaitRealtime(1.0);
            else
                co_await pe::Wait(1.0);
            routineFrame = frame;
        };
        f.owner->StartRoutine(routine(c.realtime));
        for (frame = 1; frame <= 300; ++frame) f.t.Step();
        EXPECT_EQ(callFrame, c.framesToFire) << "scale " << c.timeScale << " realtime " << c.realtime;
        EXPECT_EQ(routineFrame, c.framesToFire) << "scale " << c.timeScale << " realtime " << c.realtime;
    }
}

TEST(Scheduler, ZeroDelayRunsNextFrameInOrderAndRepeatingRunsEveryInterval) {
    Fixture f;
    std::vector<std::string> log;
    // "b" is queued before "a", so a scheduler that sorted by name would fail the order check.
    f.owner->Invoke("b", 0, [&] { log.push_back("b"); });
    f.owner->Invoke("a", 0, [&] { log.push_back("a"); });
    EXPECT_TRUE(log.empty());
    f.t.Step();
    EXPECT_THAT(log, ElementsAre("b", "a"));

    int immediate = 0, later = 0;
    // Unlike Invoke with a delay of 0, which waits for the next frame, the first run happens
    // inside this call.
    f.owner->InvokeRepeating("now", 0, 0.5, [&] { ++immediate; });
    EXPECT_EQ(immediate, 1) << "a first delay of 0 runs at once";
    f.owner->InvokeRepeating("later", 1.0, 0.5, [&] { ++later; });
    // The first call runs at 0, 0.5, 1, 1.5 and 2 s, five times; the second at 1, 1.5 and 2 s,
    // three times. The last run falls exactly on frame 120, so rounding that lost a frame would
    // show.
    f.t.Step(120);  // 2 s
    EXPECT_EQ(immediate, 5);
    EXPECT_EQ(later, 3);
}

TEST(Scheduler, NamedCancelAndOwnership) {
    Fixture f;
    int kept = 0, cancelled = 0;
    f.owner->Invoke("keep", 0.1, [&] { ++kept; });
    f.owner->Invoke("drop", 0.1, [&] { ++cancelled; });
    f.owner->CancelInvoke("drop");
    EXPECT_TRUE(f.owner->IsInvoking("keep"));
    EXPECT_FALSE(f.owner->IsInvoking("drop"));
    f.object->SetActive(false);  // delayed calls keep running on an inactive object
    // A delay of 0.1 s is 6 frames, so ten leave room for both calls to fire if they are still
    // queued.
    f.t.Step(10);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 0);

    int afterDestroy = 0;
    f.owner->InvokeRepeating("tick", 0.1, 0.1, [&] { ++afterDestroy; });
    f.t.world.Destroy(*f.object);
    // Half a second would have held several 0.1 s ticks.
    f.t.Step(30);
    EXPECT_EQ(afterDestroy, 0) << "calls end with their component";
}

TEST(Routines, NextFrameWaitUntilAndAwaitingAnOperation) {
    Fixture f;
    std::vector<std::string> log;
    bool go = false;
    auto op = std::make_shared<pe::AsyncOperation>();
    auto body = [&]() -> pe::Routine {
        log.push_back("start");
        co_await pe::NextFrame();
        log.push_back("next");
        co_await pe::WaitUntil([&] { return go; });
        log.push_back("until");
        co_await pe::WaitFor(op);
        log.push_back("op");
    };
    f.owner->StartRoutine(body());
    EXPECT_THAT(log, ElementsAre("start")) << "runs up to its first wait at once";
    f.t.Step();
    EXPECT_THAT(log, ElementsAre("start", "next"));
    // The condition stays false for these frames and is looked at again as frames pass, so setting
    // the flag takes effect in the following Step.
    f.t.Step(5);
    go = true;
    f.t.Step();
    EXPECT_THAT(log, ElementsAre("start", "next", "until"));
    // Setting the flag by hand is enough: the waiting routine notices it in the next Step.
    op->isDone = true;
    f.t.Step();
    EXPECT_THAT(log, ElementsAre("start", "next", "until", "op"));
}

TEST(Routines, StopOnDeactivationDestroyAndStopAll) {
    struct Case {
        const char* how;
    };
    for (const char* how : {"deactivate", "destroy", "stopall"}) {
        Fixture f;
        int ticks = 0;
        auto body = [&]() -> pe::Routine {
            while (true) {
                ++ticks;
                co_await pe::NextFrame();
            }
        };
        f.owner->StartRoutine(body());
        f.t.Step(3);
        // One tick comes from StartRoutine, which runs up to the first wait, and three from the
        // steps.
        EXPECT_EQ(ticks, 4) << how;
        if (std::string(how) == "deactivate") f.object->SetActive(false);
        if (std::string(how) == "destroy") f.t.world.Destroy(*f.object);
        if (std::string(how) == "stopall") f.owner->StopAllRoutines();
        f.t.Step(5);
        // One more resume is tolerated after the stop; from then on the count must stand still.
        EXPECT_LE(ticks, 5) << how;
        int frozen = ticks;
        f.t.Step(5);
        EXPECT_EQ(ticks, frozen) << how;
    }
}

}  // namespace
