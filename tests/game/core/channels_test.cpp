/*
 * Raises one value on each of four typed channels and checks the text their handlers append to a
 * shared list, which shows payload and order together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/events/channels.h"

namespace {

struct Hub {
    std::vector<std::string> got;
    void Coins(int32_t v) { got.push_back("coin " + std::to_string(v)); }
    void State(const std::string& s) { got.push_back("state " + s); }
    void Weapon(WeaponHubState s) { got.push_back("weapon " + std::to_string(static_cast<int>(s))); }
    void Door(bool open) { got.push_back(open ? "door open" : "door shut"); }
};

TEST(Channels, TypedPayloadsAddRemoveByValue) {
    ContainerInt coin;
    ContainerStateGame state;
    StateEvents weapon;
    DoorEvents door;
    Hub a, b;
    coin.Add(&a, &Hub::Coins);
    coin.Add(&b, &Hub::Coins);
    // Removal takes the same object and method as Add; `a`, registered with the same method, must
    // stay.
    coin.Remove(&b, &Hub::Coins);
    state.Add(&a, &Hub::State);
    weapon.Add(&a, &Hub::Weapon);
    door.Add(&a, &Hub::Door);
    coin.Raise(25);
    state.Raise("win");
    weapon.Raise(WeaponHubState::death);
    door.Raise(true);
    // The 4 is the numeric value of `WeaponHubState::death`.
    EXPECT_THAT(a.got, ::testing::ElementsAre("coin 25", "state win", "weapon 4", "door open"));
    EXPECT_TRUE(b.got.empty());
}

}  // namespace
