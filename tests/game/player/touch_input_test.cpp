// Sticks and buttons of the touch interface, the freeze outside play, and the desktop's mouse and keys
// through the same controller.
#include <gtest/gtest.h>

// Physics before the interface: pe::Bounds names a physics type and an interface function.
#include "tests/game/player/hunt_fixture.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "game/core/prefs_helper.h"
#include "game/weapons/cross_platform_auto_sensitivity.h"
#include "game/weapons/fps_input_controller.h"
#include "game/weapons/fps_input_mobile_controller.h"
#include "game/weapons/switch_controls.h"

namespace {

using player_test::Hunt;
using HubState = VnWeaponEventAggregator::State;

TEST(TouchInput, SticksWalkAndLookWithTheStoredSensitivityAndInversion) {
    struct Case {
        const char* what;
        bool storeSensitivity;
        float sensitivity;
        bool inverted;
    };
    for (Case c : {Case{"nothing stored", false, 1, false}, Case{"stored 0.5", true, 0.5f, false},
                   Case{"inverted", true, 2, true}}) {
        // Both preferences are stored before the scene is built, so the controllers find them when
        // they start. The first case leaves the sensitivity unwritten and expects 1.
        Hunt hunt([&](support::Harness& h) {
            if (c.storeSensitivity) h.prefs().SetFloat("Sensivity", c.sensitivity);
            PrefsHelper::SetBool("isInvertedMouse", c.inverted);
        });
        pe::FirstPersonController& fps = hunt.fps();
        EXPECT_FLOAT_EQ(fps.sensitivityX, c.sensitivity) << c.what;
        EXPECT_FLOAT_EQ(fps.sensitivityY, c.sensitivity) << c.what;

        // A full deflection of the look stick is a look input of 0.1 a frame.
        const float yaw0 = fps.yawDegrees();
        // Held for one frame, so the turn is that of a single frame: at sensitivity 0.5 the 0.1
        // becomes 0.05 before the multiplier and the degrees per unit are applied.
        hunt.Hold("HorizontalX", 1, 1);
        const float perFrame = 0.1f * c.sensitivity * fps.sensitivityMultiplierX * fps.degreesPerLookUnit;
        EXPECT_NEAR(fps.yawDegrees() - yaw0, perFrame, 1e-3f) << c.what;
        // A virtual axis keeps its value until it is set again, so each stick is put back to 0
        // before the next measurement.
        hunt.Hold("HorizontalX", 0, 1);
        hunt.Hold("VerticalY", 1, 3);
        hunt.Hold("VerticalY", 0, 1);
        // Direction and size are checked apart. In the inverted case the sign turns, while the
        // size is 3 frames times 0.1 times 2, or 0.6, before the multiplier and the degrees per
        // unit.
        EXPECT_EQ(fps.pitchDegrees() > 0, !c.inverted) << c.what << ": pushing the stick up looks up";
        EXPECT_NEAR(std::abs(fps.pitchDegrees()),
                    3 * 0.1f * c.sensitivity * fps.sensitivityMultiplierY * fps.degreesPerLookUnit, 1e-3f)
            << c.what;

        // The movement stick walks the way the hunter faces.
        const pe::Vec3 start = hunt.player->position();
        hunt.Hold("Vertical", 1, 90);
        hunt.Hold("Vertical", 0, 30);
        const pe::Vec3 walked = hunt.player->position() - start;
        EXPECT_GT(glm::length(walked), 3.5f) << c.what;
        // A dot product above 0.99 between unit vectors keeps the path within about 8 degrees of
        // where the hunter faces.
        EXPECT_GT(glm::dot(glm::normalize(walked), hunt.player->forward()), 0.99f) << c.what;
    }
}

TEST(TouchInput, FrozenOutsidePlayAndBackAfter) {
    struct Case {
        HubState hub;
        NGameMenuState menu;
    };
    // Play needs the hub at normal and the menu at Normal. Each case breaks just one of the two,
    // so a freeze that looked at only one of them would fail.
    for (Case c :
         {Case{HubState::action, NGameMenuState::Normal},
          Case{HubState::addToBackpack, NGameMenuState::Normal},
          Case{HubState::freeBackpack, NGameMenuState::Normal}, Case{HubState::normal, NGameMenuState::Pause},
          Case{HubState::normal, NGameMenuState::Win}, Case{HubState::normal, NGameMenuState::Loss},
          Case{HubState::normal, NGameMenuState::Loading}}) {
        const std::string what = std::string("hub ") + std::to_string(static_cast<int>(c.hub)) + ", menu " +
                                 NGameMenuStateName(c.menu);
        Hunt hunt;
        pe::FirstPersonController& fps = hunt.fps();
        pe::Platform& platform = hunt.h.platform();
        hunt.Hold("Vertical", 1, 30);
        // The hunter must be moving first, or the standstill checked below would prove nothing.
        ASSERT_GT(glm::length(fps.velocity()), 2) << what;
        EXPECT_TRUE(platform.cursorLocked()) << what << ": the pointer is captured during play";

        VnWeaponEventAggregator::state = c.hub;
        hunt.menu->st = c.menu;
        const float yaw = fps.yawDegrees();
        // Set once and left at full deflection through the whole freeze: it must turn nothing now,
        // and it is what turns the view when play resumes.
        hunt.h.input().SetVirtualAxis("HorizontalX", 1);
        hunt.Hold("Vertical", 1, 1);
        EXPECT_EQ(fps.direction(), pe::Vec3(0)) << what << ": the walk input is zeroed at once";
        // The input stops within one frame, but the body may take time to slow, so the velocity is
        // judged after 20 more.
        hunt.Hold("Vertical", 1, 20);
        EXPECT_NEAR(glm::length(fps.velocity()), 0, 1e-3f) << what;
        EXPECT_NEAR(fps.yawDegrees(), yaw, 1e-4f) << what << ": no look";
        EXPECT_FALSE(platform.cursorLocked()) << what << ": the pointer is let go";
        EXPECT_TRUE(platform.cursorVisible()) << what;
        // The menu's screens take the pointer; during the hub's states the buttons stay but do nothing.
        WeaponController& gun = hunt.weapon();
        const int magazine = gun.ammo.ammo;
        // Click tells whether the press reached the button. It does in the hub cases, where the
        // menu is Normal, and does not in Pause, Win, Loss and Loading.
        EXPECT_EQ(hunt.h.Click(content::kShotButtonName), c.menu == NGameMenuState::Normal) << what;
        hunt.h.Click(content::kZoomButtonName);
        hunt.h.Step(30);
        EXPECT_EQ(gun.ammo.ammo, magazine) << what << ": no shot";
        EXPECT_EQ(gun.State(), Weapon::GunState::idle) << what;
        EXPECT_FALSE(gun.Zooming) << what << ": no zoom";

        // Both are put back whichever one the case changed, since either one out of place keeps
        // the hunter frozen.
        VnWeaponEventAggregator::state = HubState::normal;
        hunt.menu->st = NGameMenuState::Normal;
        hunt.Hold("Vertical", 1, 30);
        EXPECT_GT(glm::length(fps.velocity()), 2) << what << ": walks again";
        EXPECT_GT(std::abs(fps.yawDegrees() - yaw), 1) << what << ": looks again";
        EXPECT_TRUE(platform.cursorLocked()) << what;
        hunt.h.input().SetVirtualAxis("HorizontalX", 0);
    }
}

TEST(TouchInput, ButtonsShootZoomReloadAndRunWhileHeld) {
    Hunt hunt;
    WeaponController& gun = hunt.weapon();
    const int magazine = gun.ammo.ammo;
    ASSERT_GT(magazine, 0);

    // The zoom button toggles: the first click turns zoom on and the second turns it off.
    ASSERT_TRUE(hunt.h.Click(content::kZoomButtonName));
    hunt.h.Step(2);
    EXPECT_TRUE(gun.Zooming);
    EXPECT_EQ(gun.ammo.ammo, magazine) << "a click on the zoom button is no shot";
    ASSERT_TRUE(hunt.h.Click(content::kZoomButtonName));
    EXPECT_FALSE(gun.Zooming);

    ASSERT_TRUE(hunt.h.Click(content::kShotButtonName));
    // Waits in two stages, first for the round to leave the magazine, then for the gun to come
    // back to idle. Counting again after that catches a second shot from the same click.
    ASSERT_TRUE(hunt.h.StepUntil([&] { return gun.ammo.ammo == magazine - 1; }, 120));
    ASSERT_TRUE(hunt.h.StepUntil([&] { return gun.State() == Weapon::GunState::idle; }, 600));
    EXPECT_EQ(gun.ammo.ammo, magazine - 1) << "one shot for one click";
    ASSERT_TRUE(hunt.h.Click(content::kReloadButtonName));
    EXPECT_EQ(gun.State(), Weapon::GunState::reload);

    // The run button runs while it is held, and shrinks a little while pressed.
    pe::Object& run = *hunt.h.Find(content::kRunButtonName);
    hunt.h.ui().Layout();
    const pe::Vec2 at = run.GetComponent<pe::Widget>()->screenRect().center();
    hunt.h.input().InjectMouseMove(at);
    // Press and release are injected separately, since a click would let go at once and the run
    // lasts only while the button is down.
    hunt.h.input().InjectMouseButton(0, true);
    hunt.h.Step(2);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(hunt.fps().breathHolderValtarget, 0);
    EXPECT_LT(run.localScale().x, 1);
    hunt.h.input().InjectMouseButton(0, false);
    hunt.h.Step(2);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1);
    EXPECT_FLOAT_EQ(hunt.fps().breathHolderValtarget, 1);
    EXPECT_FLOAT_EQ(run.localScale().x, 1);
}

TEST(TouchInput, OnADesktopTheMouseLooksAndTheMouseButtonsAndKeysPlay) {
    Hunt hunt;
    pe::FirstPersonController& fps = hunt.fps();
    pe::Input& input = hunt.h.input();
    WeaponController& gun = hunt.weapon();
    EXPECT_TRUE(hunt.h.platform().cursorLocked());
    EXPECT_FALSE(hunt.h.platform().cursorVisible());

    // 50 pixels of motion: the look axis reads 5, the look input 0.5.
    const float yaw = fps.yawDegrees();
    input.InjectMouseMotion({50, 0});
    hunt.h.Step();
    EXPECT_NEAR(fps.yawDegrees() - yaw,
                0.5f * fps.sensitivityX * fps.sensitivityMultiplierX * fps.degreesPerLookUnit, 1e-2f);

    const int magazine = gun.ammo.ammo;
    input.InjectMousePress(0);
    ASSERT_TRUE(hunt.h.StepUntil([&] { return gun.ammo.ammo == magazine - 1; }, 120)) << "Fire1 shoots";
    ASSERT_TRUE(hunt.h.StepUntil([&] { return gun.State() == Weapon::GunState::idle; }, 600));
    hunt.h.PressKey(pe::Key::R);
    hunt.h.Step(2);
    EXPECT_EQ(gun.State(), Weapon::GunState::reload) << "R reloads";

    hunt.h.HoldKey(pe::Key::LeftShift);
    hunt.h.Step(2);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1.6f) << "Left Shift runs";
    hunt.h.ReleaseKey(pe::Key::LeftShift);
    hunt.h.Step(2);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1);

    // Paused, the pointer is free for the menu's buttons and the mouse does nothing to the view.
    hunt.menu->st = NGameMenuState::Pause;
    hunt.h.Step();
    EXPECT_FALSE(hunt.h.platform().cursorLocked());
    // Taken after the frame that frees the pointer. The same 50 pixels that turned the view above
    // must now leave it where it is.
    const float pausedYaw = fps.yawDegrees();
    input.InjectMouseMotion({50, 0});
    input.InjectMousePress(0);
    hunt.h.Step(3);
    EXPECT_NEAR(fps.yawDegrees(), pausedYaw, 1e-4f);
}

TEST(TouchInput, TheSensitivitySliderShowsAndStoresTheSensitivity) {
    pe::Slider* slider = nullptr;
    // The first hook stores 0.7 before the scene exists. The second adds the slider once the touch
    // controls are built, as it needs to find SwitchControls there, and wires it before the first
    // frame, so the stored value shows from the start.
    Hunt hunt([](support::Harness& h) { h.prefs().SetFloat("Sensivity", 0.7f); },
              [&](pe::Scene& s) {
                  slider = &s.Create("Sensitivity").AddComponent<pe::Slider>();
                  slider->maxValue = 3;
                  auto* switcher = s.Find("SwitchControls")->GetComponent<SwitchControls>();
                  switcher->sensivitySlider = slider;
                  slider->onValueChanged.Add(switcher, &SwitchControls::ChangeSensivity);
              });
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    // One change has to reach four places within the call, as no frame is run: the switcher's
    // sens, both axes and the stored preference.
    slider->SetValue(1.5f);
    EXPECT_FLOAT_EQ(SwitchControls::Instance->sens, 1.5f);
    EXPECT_FLOAT_EQ(hunt.fps().sensitivityX, 1.5f);
    EXPECT_FLOAT_EQ(hunt.fps().sensitivityY, 1.5f);
    EXPECT_FLOAT_EQ(hunt.h.prefs().GetFloat("Sensivity"), 1.5f);

    auto* sensitivity = hunt.player->GetComponent<CrossPlatformAutoSensitivity>();
    // The value goes to the component directly, past the slider. Were it kept, a look angle
    // multiplied by it would turn into not a number as well.
    sensitivity->ChangeSliderInGame(std::nanf(""));
    EXPECT_FLOAT_EQ(hunt.fps().sensitivityX, 1.5f) << "not a number: ignored";
    EXPECT_FLOAT_EQ(hunt.h.prefs().GetFloat("Sensivity"), 1.5f);
}

}  // namespace

namespace {

TEST(KeyboardController, LooksWalksRunsWhileShiftIsHeldAndSwitchesOffAtTheResult) {
    Hunt hunt([](support::Harness&) { PrefsHelper::SetBool("isInvertedMouse", true); });
    auto* keyboard = hunt.player->GetComponent<FPSInputController>();
    // The hunt starts on the touch controller, so the two are swapped by hand; the frame after
    // lets the keyboard controller take up the stored inversion.
    hunt.player->GetComponent<FPSInputMobileController>()->SetEnabled(false);
    keyboard->SetEnabled(true);
    hunt.h.Step();
    EXPECT_TRUE(keyboard->isInverted);
    EXPECT_EQ(hunt.h.platform().targetFrameRate(), 60);
    pe::FirstPersonController& fps = hunt.fps();

    // Mouse motion up looks down with the inversion on.
    hunt.h.input().InjectMouseMotion({0, 20});
    hunt.h.Step();
    EXPECT_LT(fps.pitchDegrees(), 0);

    hunt.h.HoldKey(pe::Key::LeftShift);
    hunt.h.HoldKey(pe::Key::W);
    hunt.h.Step(30);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(fps.breathHolderValtarget, 0);
    // Walking speed is about 3, as checked below, so running at 1.6 times that comes to about 4.8;
    // the bound of 4 lies between the two.
    EXPECT_GT(glm::length(fps.velocity()), 4);
    hunt.h.ReleaseKey(pe::Key::LeftShift);
    hunt.h.Step(30);
    EXPECT_FLOAT_EQ(hunt.motor().speedMultiplier, 1) << "letting go of Shift walks again";
    EXPECT_NEAR(glm::length(fps.velocity()), 3, 0.1f);

    // W is still held, so a direction of 0 has to come from the freeze.
    VnWeaponEventAggregator::state = HubState::action;
    hunt.h.Step();
    EXPECT_EQ(fps.direction(), pe::Vec3(0)) << "frozen outside the hub's normal";
    // The hub goes back to normal first, so the switching off that follows is due to the menu's
    // Win alone.
    VnWeaponEventAggregator::state = HubState::normal;
    hunt.menu->st = NGameMenuState::Win;
    hunt.h.Step();
    EXPECT_FALSE(keyboard->enabled()) << "the result screen switches it off";
    hunt.h.ReleaseKey(pe::Key::W);
}

}  // namespace
