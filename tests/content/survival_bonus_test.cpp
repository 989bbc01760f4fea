// The survival level's pick-ups as the scene ships them: the hunter walking into the medicine kit or the
// ammunition box takes it once, it comes back after its time, nothing is taken once play has ended, and
// the camp's litter is thinned differently from one play to the next.
#include <gtest/gtest.h>

#include "content/scenes/survival_bonuses.h"
#include "content/scenes/zombie_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/animals/vn_damage_controll.h"
#include "game/backpack/vn_fraction.h"
#include "game/core/vn_game_setting.h"
#include "game/level/hb_bonus.h"
#include "game/level/vn_game_logic.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/harness.h"

namespace {

constexpr int kDeadWoods = 3;

struct Bonuses : ::testing::Test {
    support::Harness h;
    pe::Object* player = nullptr;

    void SetUp() override {
        VnGameSetting::SetMap(kDeadWoods);
        VnGameSetting::SetThisLevel(0);
        ASSERT_TRUE(h.LoadScene(content::kZombieScene));
        h.Step(2);
        player = VnGameLogic::instance ? VnGameLogic::instance->player.Get() : nullptr;
        ASSERT_TRUE(player && VnDamageControll::instance);
    }
    // The hunter steps onto `name` (or away from the crate when empty) and the physics sees it.
    void WalkTo(const char* name) {
        pe::Object* target = name ? h.Find(name) : nullptr;
        const pe::Object* crate = h.Find("SupplyCrate");
        player->SetPosition(target ? target->position() : crate->position() + pe::Vec3(0, 0, 12));
        h.Step(3);
    }
    HBBonus& Bonus(const char* name) { return *h.Find(name)->GetComponent<HBBonus>(); }
};

TEST_F(Bonuses, MedicineHealsToFullOnceAndComesBackAfterItsTime) {
    VnDamageControll& health = *VnDamageControll::instance;
    HBBonus& med = Bonus(content::names::kMedBonus);
    health.SetHealth(30);
    WalkTo(content::names::kMedBonus);
    EXPECT_FLOAT_EQ(health.health, 100);
    EXPECT_FALSE(med.object().activeSelf());
    EXPECT_TRUE(h.Find(content::names::kBonusBurst)) << "the sparks where it was taken";

    // Gone: standing there longer takes nothing more.
    health.SetHealth(30);
    h.Step(10);
    EXPECT_FLOAT_EQ(health.health, 30);

    WalkTo(nullptr);
    h.StepSeconds(med.ActiveTime - 1);
    EXPECT_FALSE(med.object().activeSelf());
    h.StepSeconds(1.5);
    EXPECT_TRUE(med.object().activeSelf());
    EXPECT_FALSE(h.Find(content::names::kBonusBurst)) << "the sparks go by themselves";
    WalkTo(content::names::kMedBonus);
    EXPECT_FLOAT_EQ(health.health, 100);
}

TEST_F(Bonuses, AmmunitionRefillsTheReserveOfTheWeaponInHand) {
    ASSERT_TRUE(GunHanddle::instance && GunHanddle::instance->CurrentGun);
    auto* gun = dynamic_cast<WeaponController*>(GunHanddle::instance->CurrentGun.Get());
    ASSERT_TRUE(gun);
    ASSERT_GT(gun->ammo.returnAmmo, 0);
    gun->ammo.ClipSize = 0;
    const float health = VnDamageControll::instance->health;
    HBBonus& box = Bonus(content::names::kAmmoBonus);
    WalkTo(content::names::kAmmoBonus);
    EXPECT_EQ(gun->ammo.ClipSize, gun->ammo.returnAmmo);
    EXPECT_FLOAT_EQ(VnDamageControll::instance->health, health) << "ammunition heals nothing";
    EXPECT_TRUE(box.taken());
}

TEST_F(Bonuses, NothingIsTakenOncePlayHasEnded) {
    VnDamageControll::instance->SetHealth(0);  // the hunter falls: play ends as a loss
    ASSERT_TRUE(VnGameLogic::instance->Ended());
    WalkTo(content::names::kMedBonus);
    EXPECT_FLOAT_EQ(VnDamageControll::instance->health, 0);
    EXPECT_TRUE(h.Find(content::names::kMedBonus)->activeSelf());
}

TEST(SurvivalLitter, EachPlayKeepsAboutHalfAndNotTheSameHalf) {
    std::vector<std::vector<bool>> kept;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        support::HarnessOptions options;
        options.seed = seed;
        support::Harness h(options);
        VnGameSetting::SetMap(kDeadWoods);
        VnGameSetting::SetThisLevel(0);
        ASSERT_TRUE(h.LoadScene(content::kZombieScene));
        h.Step(2);
        const pe::Object* litter = h.Find("CampLitter");
        ASSERT_TRUE(litter);
        std::vector<bool> here;
        int count = 0;
        for (int i = 0; i < 12; ++i) {
            here.push_back(h.Find("Litter" + std::to_string(i)) != nullptr);
            count += here.back();
        }
        EXPECT_GT(count, 1) << "seed " << seed;
        EXPECT_LT(count, 11) << "seed " << seed;
        kept.push_back(here);
    }
    EXPECT_TRUE(kept[0] != kept[1] || kept[1] != kept[2] || kept[2] != kept[3]);
}

}  // namespace
