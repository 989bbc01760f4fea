// The hunter's camera animation in a shipped mission scene: the skin's knife work and walk back, held by a
// pause and resumed where it was, and the death's drop, which stops above the ground.
#include <gtest/gtest.h>

#include <optional>

#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/animals/vn_damage.h"
#include "game/camera/camera_animation.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"
#include "tests/support/harness.h"

namespace {

struct Hunt {
    support::Harness h;
    pe::Object* player = nullptr;
    CameraAnimation* camera = nullptr;
    pe::Object* knife = nullptr;

    Hunt() {
        VnGameSetting::SetMap(0);
        VnGameSetting::SetThisLevel(0);
        EXPECT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
        h.Step(3);
        player = h.Find(content::names::kPlayer);
        camera = h.world().activeScene().FindObjectOfType<CameraAnimation>();
        if (camera) knife = camera->knife.Get();  // hidden until a skin
    }
};

TEST(CameraAnimation, ASkinShowsTheKnifeWalksThePlayerBackAndAPauseHoldsIt) {
    Hunt hunt;
    ASSERT_TRUE(hunt.player && hunt.camera && hunt.knife);
    EXPECT_FALSE(hunt.knife->activeSelf());
    const pe::Vec3 start = hunt.player->position();
    VnWeaponEventAggregator::SwichState(WeaponHubState::addToBackpack);
    hunt.h.Step(2);
    EXPECT_TRUE(hunt.camera->skinning());
    EXPECT_TRUE(hunt.knife->activeSelf());

    // Paused in the middle of the skin: nothing moves on, however long the pause lasts.
    NGameMenu::Instance->OnPauseButton_Click();
    hunt.h.Step();
    ASSERT_EQ(NGameMenu::Instance->State(), NGameMenuState::Pause);
    const pe::Vec3 knifeAt = hunt.knife->localPosition();
    hunt.h.StepSeconds(5);
    EXPECT_TRUE(hunt.camera->skinning());
    EXPECT_LT(glm::length(hunt.knife->localPosition() - knifeAt), 1e-5f);
    NGameMenu::Instance->OnEscapeClick();
    hunt.h.Step();
    ASSERT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);

    // Pushed aside while skinning, the player is walked back to where the skin began.
    hunt.player->SetPosition(start + pe::Vec3(1.5f, 0, 0));
    ASSERT_TRUE(hunt.h.StepUntil([&] { return !hunt.camera->skinning(); }, 240));
    EXPECT_FALSE(hunt.knife->activeSelf());
    hunt.h.StepSeconds(2);
    const pe::Vec3 at = hunt.player->position();
    EXPECT_LT(glm::length(pe::Vec2(at.x - start.x, at.z - start.z)), 0.05f);
}

TEST(CameraAnimation, TheDeathDropsTheViewToJustAboveTheGroundAndLosesTheMission) {
    Hunt hunt;
    ASSERT_TRUE(hunt.player && hunt.camera && VnDamage::instance);
    pe::Object& eye = hunt.camera->object();
    const float eyeBefore = eye.position().y;
    // A bite in the middle of a skin: the skin stops and the fall plays.
    VnWeaponEventAggregator::SwichState(WeaponHubState::addToBackpack);
    hunt.h.Step(5);
    VnDamage::instance->OnDeath();
    ASSERT_TRUE(hunt.h.StepUntil([&] { return hunt.camera->fallen(); }, 240));
    EXPECT_FALSE(hunt.camera->skinning());
    EXPECT_FALSE(hunt.camera->knife->activeSelf());
    auto ground = hunt.h.world().Service<pe::PhysicsWorld>()->Raycast(
        hunt.player->position() + pe::Vec3(0, 0.5f, 0), pe::Vec3(0, -1, 0), 5);
    ASSERT_TRUE(ground);
    hunt.h.StepSeconds(2);
    EXPECT_LT(eye.position().y, eyeBefore - 1) << "the view fell";
    EXPECT_GE(eye.position().y, ground->point.y + hunt.camera->groundClearance - 0.01f)
        << "never below ground";
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Loss);
}

}  // namespace
