/*
 * Feeds made-up key, mouse, touch and gamepad events to the input system and reads back what a
 * game would see. Injected events wait in line until the world steps; the step turns them into the
 * state for that frame, so the tests inject, step, then read. Down, up and motion readings last
 * one frame, while held states stay until a release. Named axes and buttons combine these devices
 * with virtual controls, which are set directly and can be read without a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "tests/support/test_world.h"

namespace {

struct InputWorld : support::TestWorld {
    // The base world is complete before this initializer runs, so Add can be called here. Each
    // test makes its own world and so starts with nothing held.
    pe::Input* input = &Add<pe::Input>();
};

// "D" down, "H" held, "U" up, "-" none, one letter a frame.
std::string KeyTrace(InputWorld& w, pe::Key k, int frames, const std::function<void(int)>& inject) {
    std::string out;
    for (int f = 0; f < frames; ++f) {
        // Events go in before the step, so what is injected at frame f shows in the letters of
        // frame f.
        inject(f);
        w.Step();
        const pe::Input& in = *w.input;
        std::string s;
        if (in.GetKeyDown(k)) s += "D";
        if (in.GetKey(k)) s += "H";
        if (in.GetKeyUp(k)) s += "U";
        // Each frame ends with a space, the last one too, so the expected traces need their
        // trailing space.
        out += (s.empty() ? "-" : s) + " ";
    }
    return out;
}

TEST(Keys, DownHeldAndUpEachLastTheirFrame) {
    using pe::Key;
    // One way of injecting the key, and the four-frame trace it must give.
    struct Case {
        const char* what;
        std::function<void(pe::Input&, int frame)> inject;
        std::string trace;
    };
    const Case cases[] = {
        {"held for two frames",
         [](pe::Input& in, int f) {
             // Down at frame 0 gives DH, frame 1 only H, and the up at frame 2 gives U without H,
             // because the key no longer counts as held in the frame of its release.
             if (f == 0) in.InjectKeyDown(Key::W);
             if (f == 2) in.InjectKeyUp(Key::W);
         },
         "DH H U - "},
        {"a press",
         [](pe::Input& in, int f) {
             // A press puts its release off to the following frame, so the key reads as held for
             // one whole frame.
             if (f == 0) in.InjectKeyPress(Key::W);
         },
         "DH U - - "},
        {"down and up before one frame",
         [](pe::Input& in, int f) {
             // Two separate calls before one step land in the same frame: down and up are both
             // reported, yet the key is never seen as held. Code that only polls GetKey would miss
             // this tap.
             if (f == 1) {
                 in.InjectKeyDown(Key::W);
                 in.InjectKeyUp(Key::W);
             }
         },
         "- DU - - "},
        {"a second down while held is no new press",
         [](pe::Input& in, int f) {
             if (f < 2) in.InjectKeyDown(Key::W);
         },
         "DH H H H "},
        {"an up without a down is nothing",
         [](pe::Input& in, int f) {
             if (f == 1) in.InjectKeyUp(Key::W);
         },
         "- - - - "},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, or a key left down by one (as in the fourth) would spoil
        // the next.
        InputWorld w;
        EXPECT_EQ(KeyTrace(w, Key::W, 4, [&](int f) { c.inject(*w.input, f); }), c.trace) << c.what;
    }
}

TEST(Keys, InjectedInputWaitsForTheNextFrame) {
    InputWorld w;
    w.input->InjectKeyDown(pe::Key::Escape);
    EXPECT_FALSE(w.input->GetKey(pe::Key::Escape));
    EXPECT_FALSE(w.input->anyKey());
    w.Step();
    EXPECT_TRUE(w.input->GetKeyDown(pe::Key::Escape));
    EXPECT_TRUE(w.input->anyKeyDown());
}

TEST(Mouse, ButtonsPositionMotionAndWheelLastOneFrame) {
    InputWorld w;
    pe::Input& in = *w.input;
    // No mouse is reported until some mouse event has arrived.
    EXPECT_FALSE(in.mousePresent());
    in.InjectMouseMove({100, 50});
    w.Step();
    EXPECT_EQ(in.mousePosition(), pe::Vec2(100, 50));
    EXPECT_EQ(in.mouseDelta(), pe::Vec2(0)) << "the first position is no motion";
    // Moves within one frame add up: from (100, 50) to (130, 45) is (30, -5), whatever the path
    // between. The axis scales this by 0.1, so 30 reads as 3, and one wheel notch as 0.1.
    in.InjectMouseMove({110, 40});
    in.InjectMouseMove({130, 45});
    in.InjectMouseWheel({0, 1});
    in.InjectMousePress(1);
    w.Step();
    EXPECT_EQ(in.mouseDelta(), pe::Vec2(30, -5));
    EXPECT_EQ(in.mouseScrollDelta(), pe::Vec2(0, 1));
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_TRUE(in.anyKeyDown());
    EXPECT_NEAR(in.GetAxis("Mouse X"), 3, 1e-5f);
    EXPECT_NEAR(in.GetAxis("Mouse ScrollWheel"), 0.1f, 1e-5f);
    EXPECT_TRUE(in.GetButtonDown("Fire2"));
    // The injected press releases itself in this frame, and motion and wheel fall back to 0
    // without any event to clear them.
    w.Step();
    EXPECT_TRUE(in.GetMouseButtonUp(1));
    EXPECT_EQ(in.mouseDelta(), pe::Vec2(0));
    EXPECT_EQ(in.mouseScrollDelta(), pe::Vec2(0));
    EXPECT_EQ(in.GetAxis("Mouse X"), 0);
    in.InjectMouseMotion({-4, 0});  // a locked cursor reports motion only
    w.Step();
    // Motion alone leaves the position where the last move put it, but still drives the look axis:
    // -4 * 0.1 = -0.4.
    EXPECT_EQ(in.mousePosition(), pe::Vec2(130, 45));
    EXPECT_NEAR(in.GetAxis("HorizontalX"), -0.4f, 1e-5f);
    EXPECT_FALSE(in.GetMouseButton(7)) << "an unknown button is simply up";
}

TEST(Touches, ReportBeganMovedStationaryAndEndedOnce) {
    InputWorld w;
    pe::Input& in = *w.input;
    std::string phases;
    auto note = [&] {
        // Indexed by the numeric value of the phase, so the letters must stay in the order of
        // pe::TouchPhase: began, moved, stationary, ended, canceled.
        const char* names[] = {"B", "M", "S", "E", "C"};
        phases += in.touchCount() ? names[static_cast<int>(in.GetTouch(0).phase)] : "-";
    };
    in.InjectTouchDown(7, {10, 10});
    w.Step();
    note();
    EXPECT_TRUE(in.anyKeyDown()) << "a touch counts as any key";
    in.InjectTouchMove(7, {15, 10});
    w.Step();
    note();
    EXPECT_EQ(in.GetTouch(0).deltaPosition, pe::Vec2(5, 0));
    w.Step();
    note();
    in.InjectTouchUp(7, {15, 12});
    w.Step();
    note();
    // The ended touch is still listed for this one frame and carries the position of the release,
    // not of the last move. It is gone after the next step.
    EXPECT_EQ(in.GetTouch(0).position, pe::Vec2(15, 12));
    w.Step();
    note();
    EXPECT_EQ(phases, "BMSE-");

    // A tap shorter than a frame still begins in one frame and ends in the next.
    phases.clear();
    in.InjectTouchDown(2, {1, 1});
    in.InjectTouchUp(2, {1, 1});
    // Three steps are needed: one for the beginning, one for the postponed end, and one to see the
    // touch gone.
    for (int i = 0; i < 3; ++i) {
        w.Step();
        note();
    }
    EXPECT_EQ(phases, "BE-");
}

TEST(Touches, TheFirstFingerAlsoActsAsTheMouseButton) {
    InputWorld w;
    pe::Input& in = *w.input;
    in.InjectTap({300, 200}, 4);
    w.Step();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), pe::Vec2(300, 200));
    // The ordinary button queries include the simulated button, and the "Real" ones leave it out,
    // which lets a game tell a finger from a mouse.
    EXPECT_FALSE(in.GetRealMouseButton(0));
    EXPECT_FALSE(in.GetButton("Fire1")) << "a tap is not a shot";
    w.Step();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    // With the simulation off, the same tap no longer reaches the mouse button.
    in.simulateMouseWithTouches = false;
    in.InjectTap({300, 200});
    w.Step();
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(Gamepad, ButtonsSticksAndTriggersThroughTheDeviceLayer) {
    InputWorld w;
    pe::Input& in = *w.input;
    in.InjectGamepadButton(0, pe::GamepadButton::A, true);  // before it is connected: still kept
    in.InjectGamepadConnected(0, "Pad");
    in.InjectGamepadAxis(0, pe::GamepadAxis::LeftX, 0.1f);  // inside the dead zone
    in.InjectGamepadAxis(0, pe::GamepadAxis::LeftY, -2);    // clamped
    in.InjectGamepadAxis(0, pe::GamepadAxis::RightTrigger, -1);
    w.Step();
    EXPECT_TRUE(in.GamepadConnected(0));
    EXPECT_EQ(in.GamepadName(0), "Pad");
    EXPECT_TRUE(in.GetGamepadButtonDown(0, pe::GamepadButton::A));
    EXPECT_TRUE(in.GetButtonDown("Jump"));
    EXPECT_EQ(in.GetGamepadAxis(0, pe::GamepadAxis::LeftY), -1);
    // A trigger runs from 0 to 1, so -1 is clamped to 0, while a stick keeps its negative half.
    EXPECT_EQ(in.GetGamepadAxis(0, pe::GamepadAxis::RightTrigger), 0);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);
    EXPECT_EQ(in.GetAxis("Vertical"), -1);

    // The part beyond the dead zone is stretched back to the full range. A dead zone of 0.19 gives
    // (0.595 - 0.19) / (1 - 0.19) = 0.5.
    in.InjectGamepadAxis(0, pe::GamepadAxis::RightX, 0.595f);  // halfway between the dead zone and the rim
    w.Step();
    EXPECT_NEAR(in.GetAxis("HorizontalX"), 0.5f, 1e-4f);
    // Stick and mouse share this axis, but the stick's value arrives without the mouse's factor of
    // 0.1.
    EXPECT_NEAR(in.GetAxis("Mouse X"), 0.5f, 1e-4f);

    in.InjectGamepadDisconnected(0);
    w.Step();
    EXPECT_FALSE(in.GamepadConnected(0));
    EXPECT_TRUE(in.GetGamepadButtonUp(0, pe::GamepadButton::A)) << "a lost pad lets go of its buttons";
    EXPECT_EQ(in.GetAxis("Vertical"), 0);
}

TEST(NamedAxes, KeysEaseInFallBackAndSnapAcross) {
    InputWorld w;
    pe::Input& in = *w.input;
    in.InjectKeyDown(pe::Key::RightArrow);
    w.Step(10);  // 1/6 s at 3 units a second
    EXPECT_NEAR(in.GetAxis("Horizontal"), 0.5f, 1e-4f);
    // The raw axis skips the easing and jumps straight to the end.
    EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
    in.InjectKeyUp(pe::Key::RightArrow);
    // Both events fall in one frame. The axis drops its 0.5 to 0 and then takes one step of 3 / 60
    // = 0.05 to the left; without the snap it would still be positive here.
    in.InjectKeyDown(pe::Key::A);
    w.Step();
    EXPECT_NEAR(in.GetAxis("Horizontal"), -0.05f, 1e-4f) << "the opposite key starts from 0";
    in.InjectKeyUp(pe::Key::A);
    w.Step(20);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0);

    in.InjectKeyDown(pe::Key::W);
    // Thirty steps of 0.05 would make 1.5, so this also checks the stop at 1.
    w.Step(30);
    EXPECT_EQ(in.GetAxis("Vertical"), 1);
    w.world.SetTimeScale(0);  // a paused game still eases: the axes run in real time
    in.InjectKeyUp(pe::Key::W);
    w.Step(30);
    EXPECT_EQ(in.GetAxis("Vertical"), 0);
}

TEST(NamedAxes, ButtonsAndVirtualControls) {
    InputWorld w;
    pe::Input& in = *w.input;
    in.InjectKeyPress(pe::Key::LeftControl);
    w.Step();
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    EXPECT_TRUE(in.GetButton("Fire1"));
    w.Step();
    EXPECT_TRUE(in.GetButtonUp("Fire1"));
    EXPECT_FALSE(in.GetButton("Fire1"));

    // Lets the release frame pass, so the virtual button starts from a clean state.
    w.Step();
    in.SetVirtualButton("Fire1", true);
    // A virtual control takes effect at once, without a step; the step after it ends only the down
    // reading.
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    w.Step();
    EXPECT_FALSE(in.GetButtonDown("Fire1"));
    EXPECT_TRUE(in.GetButton("Fire1"));

    in.SetVirtualAxis("Horizontal", -0.7f);
    EXPECT_NEAR(in.GetAxis("Horizontal"), -0.7f, 1e-6f);
    in.InjectKeyDown(pe::Key::D);
    w.Step(30);
    // The largest magnitude is taken: 1 from the key beats -0.7. Adding the sources would give
    // 0.3.
    EXPECT_EQ(in.GetAxis("Horizontal"), 1) << "the strongest source wins";
}

TEST(NamedAxes, AnUnknownNameReadsZeroAndWarnsOnce) {
    InputWorld w;
    // Must exist before the first query, since the name is reported only once. The axis and button
    // queries share that single warning.
    pe::LogCapture log;
    EXPECT_EQ(w.input->GetAxis("Horizonal"), 0);
    EXPECT_FALSE(w.input->GetButton("Horizonal"));
    EXPECT_EQ(log.Count("Horizonal"), 1);
    // An axis may be defined while the world runs. Its positive key then serves GetButton under
    // the same name.
    w.input->DefineAxis({.name = "Horizonal", .positiveKey = pe::Key::H});
    w.input->InjectKeyDown(pe::Key::H);
    w.Step();
    EXPECT_TRUE(w.input->GetButton("Horizonal"));
}

TEST(ReleaseAll, LetsGoOfEverythingHeld) {
    InputWorld w;
    pe::Input& in = *w.input;
    in.InjectKeyDown(pe::Key::W);
    in.InjectMouseButton(0, true);
    in.InjectTouchDown(1, {5, 5});
    in.SetVirtualAxis("Vertical", 1);
    // Two steps take the key, button and touch past their first frame, so they are plainly held
    // when ReleaseAll runs.
    w.Step(2);
    in.ReleaseAll();
    w.Step();
    EXPECT_TRUE(in.GetKeyUp(pe::Key::W));
    EXPECT_TRUE(in.GetRealMouseButtonUp(0));
    ASSERT_EQ(in.touchCount(), 1);
    // The touch ends as canceled, not ended, so a game does not take the release for a finished
    // tap.
    EXPECT_EQ(in.GetTouch(0).phase, pe::TouchPhase::Canceled);
    // Exactly 0 after one frame: the virtual value is dropped, and the key's eased value does not
    // linger either.
    EXPECT_EQ(in.GetAxis("Vertical"), 0);
    EXPECT_FALSE(in.anyKey());
}

}  // namespace
