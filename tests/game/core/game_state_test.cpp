/*
 * Checks that the static game settings, event channels and component instances belong to the state
 * of one world, the current one. Creating a harness makes its world current, stepping a world
 * makes it current again, and destroying the sole world leaves none. The rest covers a failed
 * PE_REQUIRE, which either aborts or logs and lets the caller return, depending on
 * PE_REQUIRE_ABORTS.
 */
#include <gtest/gtest.h>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/events/vn_event_aggregator.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/state/game_state.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace {

TEST(GameState, TwoWorldsInOneProcessShareNothing) {
    support::Harness first({.installContent = false});
    first.Build("first", [](pe::Scene& s) { s.Create("Hub").AddComponent<VnWeaponEventAggregator>(); });
    first.Step();
    ASSERT_TRUE(VnWeaponEventAggregator::instance);
    VnGameSetting::money = 250;
    int coins = 0;
    // The callback goes into the channel of the first world, current at this point. Raising the
    // same static name later reaches it only while that world is current again.
    VnEventAggregator::coin.AddCallback(&coins, [&](int32_t v) { coins += v; });

    support::Harness second({.installContent = false});  // made last, so current
    EXPECT_FALSE(VnWeaponEventAggregator::instance) << "an instance set in one world is absent in the other";
    EXPECT_EQ(VnGameSetting::Money(), 0);
    VnEventAggregator::coin.Raise(5);
    EXPECT_EQ(coins, 0) << "a listener of one world hears nothing of the other's channel";

    first.Step();  // a world's frame makes its state current again
    EXPECT_TRUE(VnWeaponEventAggregator::instance);
    EXPECT_EQ(VnGameSetting::Money(), 250);
    VnEventAggregator::coin.Raise(5);
    EXPECT_EQ(coins, 5);
}

TEST(GameState, OutlivesNoWorld) {
    {
        // The inner block destroys the harness before the check that follows it.
        support::Harness h({.installContent = false});
        EXPECT_EQ(&GameState::Current()->world(), &h.world());
    }
    EXPECT_EQ(GameState::Current(), nullptr) << "a destroyed world's state stops being current";
}

// Shows the pattern callers use: PE_REQUIRE yields the condition, so where it does not abort the
// caller can still leave early, here with -1.
int Required(bool present) {
    if (!PE_REQUIRE(present, "a partner that must be there")) return -1;
    return 1;
}

#if PE_REQUIRE_ABORTS
TEST(RequireDeathTest, AMissingPartnerStopsTheRunWithTheMessage) {
    EXPECT_EQ(Required(true), 1);
    EXPECT_DEATH(Required(false), "a partner that must be there");
    // No harness exists in this test, so even a plain read of the settings fails the requirement.
    EXPECT_DEATH(VnGameSetting::Money(), "no world current");
}
#else
TEST(Require, AMissingPartnerLogsOnceAndTheCallerReturnsEarly) {
    pe::Log::SetQuiet(true);
    pe::LogCapture log;
    EXPECT_EQ(Required(true), 1);
    EXPECT_EQ(Required(false), -1);
    // The second failure comes from the same PE_REQUIRE and still returns -1, but adds no second
    // log line.
    EXPECT_EQ(Required(false), -1);
    EXPECT_EQ(log.Count("a partner that must be there"), 1);

    VnGameSetting::money = 7;  // no world current: a state of no world takes it
    EXPECT_EQ(log.Count("no world current"), 1);
    support::Harness h({.installContent = false});
    EXPECT_EQ(VnGameSetting::Money(), 0) << "what was written with no world reaches no world";
}
#endif

}  // namespace
