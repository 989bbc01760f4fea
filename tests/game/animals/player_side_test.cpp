// The player's side of harm: the zombie mode's health bar, the death switches and the arrow angles.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/animals/death_controll.h"
#include "game/animals/hud_enemy.h"
#include "game/animals/vn_damage_controll.h"
#include "game/animals/zombie_control.h"
#include "game/level/vn_game_logic.h"
#include "tests/support/harness.h"

namespace {

// Wires a health component to a flash overlay, an icon animator and the game mode. Strikes arrive
// through the static ZombieControl::damageEvent, so the tests never call the health component
// directly. SetUp steps one frame so that the components are running before the first strike.
struct Zombies : ::testing::Test {
    support::Harness h;
    VnDamageControll* health = nullptr;
    VnGameLogic* mode = nullptr;
    pe::CanvasGroup* flash = nullptr;
    pe::Animator* icon = nullptr;
    void SetUp() override {
        h.Build("zombies", [&](pe::Scene& s) {
            mode = &s.Create("GameLogic").AddComponent<VnGameLogic>();
            pe::Object& ui = s.Create("UI");
            ui.AddComponent<pe::UIRoot>();
            flash = &s.Create("Flash", &ui).AddComponent<pe::CanvasGroup>();
            // Starts invisible, so that a strike's jump to 1 can be told from the initial state.
            flash->alpha = 0;
            health = &s.Create("Health").AddComponent<VnDamageControll>();
            health->damage = flash;
            icon = &s.Create("HealthIcon").AddComponent<pe::Animator>();
            health->healthAnimator = icon;
        });
        h.Step();
    }
};

TEST_F(Zombies, HalfHealthShowsHalfABarAndAPulseOfOne) {
    ZombieControl::damageEvent.Raise(50);
    EXPECT_FLOAT_EQ(health->health, 50);
    EXPECT_FLOAT_EQ(health->BarValue(), 0.5f);
    EXPECT_FLOAT_EQ(icon->speed, 1.0f);
    // Read before any step: the strike itself sets the flash to 1, and the frames that follow fade
    // it.
    EXPECT_FLOAT_EQ(flash->alpha, 1);
    h.Step(3);
    EXPECT_LT(flash->alpha, 1);
    EXPECT_FALSE(mode->gameEnd);
}

// Both strikes must count, 100 - 10 - 10 = 80, although the second comes while the sound's clock
// is still running.
TEST_F(Zombies, TwoStrikesHalfASecondApartBothHurt) {
    ZombieControl::damageEvent.Raise(10);
    const float afterFirst = health->timeDamare;
    h.StepSeconds(0.5);
    ZombieControl::damageEvent.Raise(10);
    EXPECT_FLOAT_EQ(health->health, 80);
    // The hurt sound's clock was reset by the first strike only.
    EXPECT_FLOAT_EQ(afterFirst, 0);
    // About 0.5 s has passed since the first strike; a reset by the second would have left 0 here.
    // The bound of 0.4 leaves room for frame rounding.
    EXPECT_GT(health->timeDamare, 0.4f);
}

TEST_F(Zombies, HealthZeroLosesOnceAndLaterStrikesChangeNothing) {
    ZombieControl::damageEvent.Raise(100);
    EXPECT_TRUE(mode->gameEnd);
    // The loss is a pending invoke at this point, while gameEnd is already set by the strike.
    EXPECT_TRUE(mode->IsInvoking("On_Loss"));
    ZombieControl::damageEvent.Raise(30);
    // Health stays at 0 and does not go on to -30.
    EXPECT_FLOAT_EQ(health->health, 0);
}

TEST(DeathControls, SwitchOffTheControlsAndKeepTheInterfaceHidden) {
    support::Harness h;
    VnDeathControll* death = nullptr;
    pe::CanvasGroup* hud = nullptr;
    pe::Component* controls = nullptr;
    h.Build("death", [&](pe::Scene& s) {
        s.Create("UI").AddComponent<pe::UIRoot>();
        hud = &s.Create("Hud").AddComponent<pe::CanvasGroup>();
        // An animator serves as the script to switch off; the test needs just a component whose
        // enabled flag it can read.
        controls = &s.Create("Controls").AddComponent<pe::Animator>();
        death = &s.Create("Death").AddComponent<VnDeathControll>();
        death->scripts = {controls};
        death->EnableInterface = {hud};
    });
    h.Step();
    death->OnDeath();
    EXPECT_FALSE(controls->enabled());
    EXPECT_EQ(hud->alpha, 0);
    // Hiding once in OnDeath would not be enough: the next frame has to push the alpha back to 0.
    hud->alpha = 0.7f;  // something fades it in again
    h.Step();
    EXPECT_EQ(hud->alpha, 0);
}

TEST(DeathControls, TheCameraFallsAtMostSpeedDegreesAFrame) {
    support::Harness h;
    DeathControll* fall = nullptr;
    pe::Object* camera = nullptr;
    h.Build("fall", [&](pe::Scene& s) {
        camera = &s.Create("Camera");
        fall = &s.Create("Fall").AddComponent<DeathControll>();
        fall->camera = camera;
        fall->rotation = pe::Vec3(0, 0, 80);
        fall->speed = 2;
    });
    h.Step();
    fall->death = true;
    h.Step(10);
    // 10 frames at 2 degrees make 20.
    EXPECT_NEAR(camera->eulerAngles().z, 20, 0.1f);
    // 50 frames at 2 degrees would make 100, so this checks that the fall stops at its target of
    // 80.
    h.Step(40);
    EXPECT_NEAR(camera->eulerAngles().z, 80, 0.1f);
}

TEST(HudEnemy, AngleHelpers) {
    const pe::Vec3 up(0, 0, 1);
    // The sign is taken about the given axis: from +x to +y about +z is +90, and swapping the two
    // vectors flips it.
    EXPECT_NEAR(VnHudEnemy::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, up), 90, 1e-3f);
    EXPECT_NEAR(VnHudEnemy::SignedAngleBetween({0, 1, 0}, {1, 0, 0}, up), -90, 1e-3f);
    EXPECT_NEAR(VnHudEnemy::AngleSigned({1, 0, 0}, {0, -1, 0}, up), -90, 1e-3f);
    struct Case {
        float in, out;
    };
    // The range is -180 inclusive to 180 exclusive, so 180 itself becomes -180. Whole turns are
    // removed: 190 - 360 = -170, -200 + 360 = 160, 725 - 720 = 5.
    for (Case c : {Case{-180, -180}, Case{180, -180}, Case{190, -170}, Case{-200, 160}, Case{725, 5}})
        EXPECT_FLOAT_EQ(VnHudEnemy::To180Angle(c.in), c.out) << c.in;
    // Zero points along +y and the angle grows counter-clockwise, so a target on +x gives 270 and
    // not -90.
    EXPECT_NEAR(VnHudEnemy::CalculateAngle({0, 0, 0}, {0, 5, 0}), 0, 1e-3f);
    EXPECT_NEAR(VnHudEnemy::CalculateAngle({0, 0, 0}, {-1, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(VnHudEnemy::CalculateAngle({0, 0, 0}, {1, 0, 0}), 270, 1e-3f);
}

}  // namespace
