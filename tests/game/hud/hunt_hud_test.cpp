// The aiming displays as a hunt scene builds them, driven by the real weapon: the ammunition text, the
// reload button, the shot button's sweep, the crosshair's kick, the scope and the magnification steps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/harness.h"
#include "tests/support/script.h"

namespace {

class HuntHud {
  public:
    explicit HuntHud(int gun) {
        h_.prefs().SetInt("gun", gun);
        VnGameSetting::gun = gun;
        EXPECT_TRUE(h_.LoadScene("Location1_Mission"));
        h_.Step(5);
    }

    support::Harness& h() { return h_; }
    WeaponController& weapon() { return *GunHanddle::HeldFirearm(); }
    // A fading group of the aiming layer ("Scope", "Cieco", "Aim").
    float Alpha(const std::string& group) {
        pe::Object* o = h_.Find(std::string(kAiming) + group);
        EXPECT_NE(o, nullptr) << group;
        return o ? o->GetComponent<pe::CanvasGroup>()->alpha : -1;
    }
    static constexpr const char* kAiming = "UIRoot/UserWidget/Aiming/";

  private:
    support::Harness h_;
};

TEST(HuntHud, ShotsShowInTheAmmunitionTheReloadButtonTheSweepAndTheCrosshair) {
    HuntHud hunt(0);
    support::Harness& h = hunt.h();
    EXPECT_EQ(h.Text("AmmoLabel").value_or(""), "5 / 20");
    EXPECT_EQ(h.Find("ReloadButton"), nullptr) << "hidden with a full magazine";
    pe::Object* up = h.Find("UIRoot/UserWidget/Aiming/Aim/Up");
    ASSERT_NE(up, nullptr);
    const float rest = up->localPosition().y;

    GunHanddle::instance->Shoot();
    h.Step();
    EXPECT_GT(up->localPosition().y, rest) << "the shot kicks the crosshair";
    EXPECT_GT(
        h.Find("Controll/MobileGUI/TouchLayer/ShotButton/Cooldown")->GetComponent<pe::Image>()->fillAmount(),
        0);
    h.Step(2);
    EXPECT_EQ(h.Text("AmmoLabel").value_or(""), "4 / 20");
    EXPECT_NE(h.Find("ReloadButton"), nullptr) << "shown once the magazine is not full";
    h.Step(60);
    EXPECT_FLOAT_EQ(up->localPosition().y, rest) << "back at rest";
}

TEST(HuntHud, TheScopedRifleBlacksOutAndItsStepsSetTheMagnification) {
    HuntHud hunt(4);
    support::Harness& h = hunt.h();
    ASSERT_TRUE(h.Click("ZoomButton"));
    ASSERT_TRUE(h.StepUntil([&] { return hunt.Alpha("Scope") == 1; }, 30));
    h.Step(15);
    EXPECT_EQ(hunt.Alpha("Cieco"), 0) << "the view opened behind the overlay";
    EXPECT_EQ(hunt.Alpha("Aim"), 0);

    for (const char* step : {"ZoomStep0", "ZoomStep1", "ZoomStep2"}) EXPECT_NE(h.Find(step), nullptr) << step;
    ASSERT_TRUE(h.Click("ZoomStep2"));
    EXPECT_EQ(hunt.weapon().IndexZoom, 2);
    // The wheel steps down and up through the same buttons, and no further than the last one.
    for (auto [notch, index] : {std::pair{-1.0f, 1}, {-1.0f, 0}, {-1.0f, 0}, {1.0f, 1}}) {
        h.input().InjectMouseWheel({0, notch});
        h.Step(2);
        EXPECT_EQ(hunt.weapon().IndexZoom, index) << "after a notch of " << notch;
    }

    ASSERT_TRUE(h.Click("ZoomButton"));
    h.Step();
    EXPECT_EQ(hunt.Alpha("Scope"), 0);
}

TEST(HuntHud, OpenSightsShowNoScopeAndOnlyTheirSteps) {
    HuntHud hunt(2);  // the shotgun: one magnification, no scope
    support::Harness& h = hunt.h();
    EXPECT_NE(h.Find("ZoomStep0"), nullptr);
    EXPECT_EQ(h.Find("ZoomStep1"), nullptr);
    ASSERT_TRUE(h.Click("ZoomButton"));
    h.Step(20);
    EXPECT_EQ(hunt.Alpha("Scope"), 0);
    EXPECT_EQ(hunt.Alpha("Cieco"), 0);
    EXPECT_EQ(hunt.Alpha("Aim"), 1) << "over open sights the crosshair stays to aim with";
    // The receiver does not cover the zoomed view: the weapon's camera is off until the zoom ends.
    auto* weaponCamera = h.Find("WeaponCamera")->GetComponent<pe::Camera>();
    EXPECT_FALSE(weaponCamera->enabled());
    ASSERT_TRUE(h.Click("ZoomButton"));
    h.Step(2);
    EXPECT_TRUE(weaponCamera->enabled());
}

}  // namespace

namespace {

// The win screen lights the stars this hunt earned: 3 for the time left and 1 for not missing.
TEST(HuntHud, TheWinPanelLightsTheEarnedStars) {
    support::Harness h;
    std::ostringstream out, err;
    support::ScriptRunner script(h, out, err);
    const int status = script.RunText(
        "set-pref int map 0\nset-pref int thisLevel 0\nset-pref string namestars stars_location0_mission0\n"
        "load-scene Location1_Mission\nframes 2\ncall Mission Scoring Triceratops 2\nseconds 5\n"
        "place Player 7.9 0.5 1.7\nframes 3\nexpect-active WinPanel true\n");
    ASSERT_EQ(status, 0) << err.str();
    int lit = 0;
    for (int i = 0; i < 5; ++i) {
        pe::Object* star = h.Find("Star" + std::to_string(i));
        ASSERT_NE(star, nullptr) << i;
        lit += star->GetComponent<pe::Image>()->color.y > 0.5f ? 1 : 0;
    }
    EXPECT_EQ(lit, 4);
}

}  // namespace
