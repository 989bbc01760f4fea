// The bow in the hunter's hands: the second it must be held drawn, the arrow that flies and strikes after
// its flight, its aim with no spread, the last arrow and the refill, and the hunter's own body that an
// arrow never strikes.
#include <gtest/gtest.h>

#include "content/weapons/bow.h"
#include "engine/kits/projectile.h"
#include "game/weapons/bow_controller.h"
#include "tests/game/weapons/weapon_fixture.h"

namespace {

using weapon_test::PlaceZone;
using weapon_test::Rig;
using State = Weapon::GunState;

// Only for a rig built with the bow's index: the held gun is cast and dereferenced unchecked.
BowController& Bow(Rig& rig) { return *dynamic_cast<BowController*>(rig.holder().CurrentGun.Get()); }

std::vector<pe::Projectile*> Arrows(Rig& rig) { return rig.world().FindObjectsOfType<pe::Projectile>(); }

TEST(Bow, TakesAShotOnlyAfterMoreThanASecondDrawnAndTheArrowStrikesAfterItsFlight) {
    struct Case {
        double drawnSeconds;
        bool accepted;
    };
    // The two cases lie on either side of the one-second draw. The early request is dropped and
    // not kept for later: the bow stays in reload, no arrow appears and the quiver keeps its full
    // `returnAmmo`.
    for (Case c : {Case{0.9, false}, Case{1.1, true}}) {
        weapon_test::RecordingZone* zone = nullptr;
        Rig rig(content::weapons::BowWeaponIndex(), [&](pe::Scene& s) { zone = &PlaceZone(s, 20); });
        BowController& bow = Bow(rig);
        ASSERT_EQ(bow.State(), State::reload) << "it draws by itself";
        rig.h().StepSeconds(c.drawnSeconds);
        rig.holder().Shoot();
        rig.h().Step(1);
        EXPECT_EQ(bow.State(), c.accepted ? State::shot : State::reload) << c.drawnSeconds << " s";
        // The shot state comes before the arrow itself, so a further 0.1 s passes before arrows
        // are counted.
        rig.h().StepSeconds(0.1);
        EXPECT_EQ(Arrows(rig).size(), c.accepted ? 1u : 0u) << c.drawnSeconds << " s";
        EXPECT_EQ(bow.ammo.ammo, c.accepted ? bow.ammo.returnAmmo - 1 : bow.ammo.returnAmmo);
        if (!c.accepted) continue;
        const double released = rig.now();
        EXPECT_TRUE(zone->arrivals.empty()) << "the arrow is still in the air";
        ASSERT_TRUE(rig.h().StepUntil([&] { return !zone->arrivals.empty(); }, 120));
        // 20 m at 70 m/s.
        EXPECT_NEAR(zone->arrivals[0].gameTime - released, 0.29, 0.06);
        EXPECT_NEAR(zone->arrivals[0].damage, content::weapons::BowSpec().arrowDamage, 1e-3f);
    }
}

TEST(Bow, WithNoSpreadTheArrowFliesAlongTheViewPlusTheOffset) {
    Rig rig(content::weapons::BowWeaponIndex());
    BowController& bow = Bow(rig);
    // Without spread the direction has no random part and can be compared with a computed one.
    bow.Spread = 0;
    bow.Offset = pe::Vec2(20, -10);
    rig.h().StepSeconds(1.1);
    rig.holder().Shoot();
    ASSERT_TRUE(rig.h().StepUntil([&] { return !Arrows(rig).empty(); }, 60));
    const pe::Vec3 forward = rig.view().object().forward();
    // The offset counts in thousandths, so (20, -10) adds (0.02, -0.01, 0) to the view. That turns
    // an arrow flying along z by about 1.3 degrees, a dot product near 0.99975 with the plain
    // view. The 0.9999 limit below therefore fails an arrow that ignores the offset.
    const pe::Vec3 expected = glm::normalize(forward + 0.001f * pe::Vec3(20, -10, 0));
    const pe::Vec3 flying = glm::normalize(Arrows(rig)[0]->velocity());
    EXPECT_GT(glm::dot(flying, expected), 0.9999f);
}

TEST(Bow, TheLastArrowLeavesTheStringEmptyUntilTheQuiverIsRefilled) {
    Rig rig(content::weapons::BowWeaponIndex());
    BowController& bow = Bow(rig);
    bow.ammo.ammo = 1;
    rig.h().StepSeconds(1.1);
    rig.holder().Shoot();
    // Long enough for the arrow to leave and the bow to come to rest; with arrows left it would by
    // now be drawing again.
    rig.h().StepSeconds(1.5);
    EXPECT_EQ(bow.ammo.ammo, 0);
    EXPECT_EQ(bow.State(), State::idle) << "with nothing to draw it stays at rest";
    EXPECT_FALSE(bow.arrow->activeSelf()) << "an empty quiver shows no arrow on the string";
    EXPECT_EQ(bow.ammoLabel, "0");
    // The refill alone starts the next draw: within two frames the bow is back in reload with an
    // arrow on the string, and nobody has to ask for it.
    bow.RetutnAmmo();
    rig.h().Step(2);
    EXPECT_EQ(bow.State(), State::reload);
    EXPECT_TRUE(bow.arrow->activeSelf());
}

TEST(Bow, AnArrowPassesThroughTheHuntersOwnBody) {
    // A target straight ahead, and a part of the hunter (his arm, say) in the arrow's way out.
    weapon_test::RecordingZone* zone = nullptr;
    Rig rig(content::weapons::BowWeaponIndex(), [&](pe::Scene& s) {
        zone = &PlaceZone(s, 10);
        pe::Object& arm = s.Create("Arm", s.Find("Player"));
        // Being a child of the player makes this box part of the hunter's body. It sits 0.6 in
        // front of the eye, on the line to the target, so an arrow that did not skip it would stop
        // there.
        arm.SetLocalPosition(weapon_test::kEye + pe::Vec3(0, 0, 0.6f));
        arm.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(0.3f));
    });
    rig.h().StepSeconds(1.1);
    rig.holder().Shoot();
    ASSERT_TRUE(rig.h().StepUntil([&] { return !zone->arrivals.empty(); }, 120));
    // The arrival shows the target was reached; this also checks that whatever a struck arrow last
    // hit was the target and not the arm.
    for (pe::Projectile* arrow : Arrows(rig))
        if (arrow->struck()) {
            EXPECT_EQ(arrow->lastHit().hit.object(), &zone->object());
        }
}

}  // namespace
