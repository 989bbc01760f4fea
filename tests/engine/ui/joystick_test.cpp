/*
 * Drives on-screen sticks with injected touches, keys and mouse motion, then reads the outcome
 * back as named input axes. Each test builds a fresh fixture, injects events and calls Step,
 * because the axes change when a frame handles the events. The screen is 720 high, so a design
 * unit equals a pixel and a finger's offset can be compared directly with the knob's.
 */
#include <gtest/gtest.h>

#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_world.h"

using uitest::UiWorld;

namespace {

// The hunt's two sticks: movement at the lower left, look at the lower right, each 200 across.
struct Sticks {
    // The widgets live in this world's scene, so the raw pointers below are good only while it
    // exists.
    UiWorld t;
    pe::VirtualJoystick* move = nullptr;
    pe::VirtualJoystick* look = nullptr;
    pe::Widget* knob = nullptr;
    const pe::Vec2 moveCentre{200, 200};
    // The look stick is anchored to the right edge 200 units in, so on a 1280 wide screen its
    // centre is 1280 - 200 = 1080.
    const pe::Vec2 lookCentre{1080, 200};
    Sticks() {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& m = s.Create("MoveStick", &root);
            m.AddComponent<pe::Image>().Place({0, 0}, {200, 200}, {200, 200});
            move = &m.AddComponent<pe::VirtualJoystick>();
            knob = &s.Create("Knob", &m).AddComponent<pe::Image>();
            knob->sizeDelta = {60, 60};
            move->handle = knob;
            pe::Object& l = s.Create("LookStick", &root);
            l.AddComponent<pe::Image>().Place({1, 0}, {-200, 200}, {200, 200});
            look = &l.AddComponent<pe::VirtualJoystick>();
            // Separate axis names keep two sticks held together from writing to the same axis; the
            // move stick keeps its defaults.
            look->horizontalAxis = "HorizontalX";
            look->verticalAxis = "VerticalY";
        });
    }
    float Axis(const char* name) const { return t.input->GetAxis(name); }
};

TEST(VirtualJoystick, ADragPublishesTheMovementAxesAndReleaseCentresThem) {
    Sticks s;
    s.t.input->InjectTouchDown(0, s.moveCentre);
    s.t.Step();
    // The stick is 200 across and reaches 100 from its centre, so an offset of 50 gives 50 / 100 =
    // 0.5.
    s.t.input->InjectTouchMove(0, s.moveCentre + pe::Vec2(50, 0));
    s.t.Step();
    EXPECT_NEAR(s.Axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(s.Axis("Vertical"), 0, 1e-4f);
    EXPECT_NEAR(s.knob->anchoredPosition().x, 50, 1e-3f);

    s.t.input->InjectTouchMove(0, s.moveCentre + pe::Vec2(0, 300));  // far past the rim
    s.t.Step();
    EXPECT_NEAR(s.Axis("Horizontal"), 0, 1e-4f);
    EXPECT_NEAR(s.Axis("Vertical"), 1, 1e-4f);

    s.t.input->InjectTouchUp(0, s.moveCentre + pe::Vec2(0, 300));
    s.t.Step();
    // Release gives exactly zero within one step, with no easing, hence the exact comparison.
    EXPECT_EQ(s.Axis("Vertical"), 0);
    EXPECT_EQ(s.knob->anchoredPosition(), pe::Vec2(0));
}

TEST(VirtualJoystick, TheKeyboardDrivesTheSameAxesAsTheStick) {
    Sticks s;
    s.t.input->InjectTouchDown(0, s.moveCentre);
    s.t.Step();
    s.t.input->InjectTouchMove(0, s.moveCentre + pe::Vec2(100, 0));
    s.t.Step();
    float stick = s.Axis("Horizontal");
    s.t.input->InjectTouchUp(0, s.moveCentre);
    s.t.Step();

    s.t.input->InjectKeyDown(pe::Key::D);
    s.t.Step();
    EXPECT_EQ(s.t.input->GetAxisRaw("Horizontal"), stick);
    EXPECT_LT(s.Axis("Horizontal"), stick) << "keys ease in";
    // Thirty steps are half a second, enough for the eased key to arrive at exactly the stick's
    // full value.
    s.t.Step(30);
    EXPECT_EQ(s.Axis("Horizontal"), stick);
    s.t.input->InjectKeyUp(pe::Key::D);
    s.t.input->InjectKeyDown(pe::Key::S);
    s.t.Step(30);
    EXPECT_EQ(s.Axis("Horizontal"), 0);
    EXPECT_EQ(s.Axis("Vertical"), -1);
}

TEST(VirtualJoystick, TwoFingersSteerBothSticksAndTheLookStickPublishesTheLookAxes) {
    Sticks s;
    s.t.input->InjectTouchDown(0, s.moveCentre);
    s.t.input->InjectTouchDown(1, s.lookCentre);
    s.t.Step();
    s.t.input->InjectTouchMove(0, s.moveCentre + pe::Vec2(-100, 0));
    s.t.input->InjectTouchMove(1, s.lookCentre + pe::Vec2(0, -50));
    s.t.Step();
    EXPECT_NEAR(s.Axis("Horizontal"), -1, 1e-4f);
    EXPECT_NEAR(s.Axis("VerticalY"), -0.5f, 1e-4f);
    EXPECT_NEAR(s.Axis("HorizontalX"), 0, 1e-4f);
    EXPECT_TRUE(s.move->held());
    EXPECT_TRUE(s.look->held());
}

TEST(VirtualJoystick, TheMouseDragsAStickWithoutTurningTheView) {
    Sticks s;
    // The final false leaves the button down, so the stick is still held while the axes are read;
    // the button is let go further down.
    s.t.Drag(s.moveCentre, s.moveCentre + pe::Vec2(0, 80), 4, false);
    EXPECT_NEAR(s.Axis("Vertical"), 0.8f, 1e-4f);
    EXPECT_EQ(s.Axis("VerticalY"), 0) << "mouse motion that steers a stick does not look around";
    EXPECT_EQ(s.Axis("Mouse Y"), 0);
    s.t.input->InjectMouseButton(0, false);
    s.t.Step();
    s.t.input->InjectMouseMove(s.moveCentre + pe::Vec2(0, 100));
    s.t.Step();
    EXPECT_NEAR(s.Axis("VerticalY"), 2, 1e-4f) << "free mouse motion does (20 pixels at 0.1 each)";
}

TEST(VirtualJoystick, DisablingAHeldStickCentresIt) {
    Sticks s;
    // Deflection is measured from the stick's centre, not from where the finger landed, so a press
    // 60 off centre gives 0.6 before any movement.
    s.t.input->InjectTouchDown(0, s.moveCentre + pe::Vec2(60, 0));
    s.t.Step();
    EXPECT_NEAR(s.Axis("Horizontal"), 0.6f, 1e-4f);
    s.move->object().SetActive(false);
    // Read without a Step: switching the object off must clear the axis itself, or the last
    // deflection would linger with nobody holding the stick.
    EXPECT_EQ(s.Axis("Horizontal"), 0);
    EXPECT_FALSE(s.move->held());
}

}  // namespace
