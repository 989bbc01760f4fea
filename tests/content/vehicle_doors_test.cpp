// The truck's door triggers as the mission scene ships them: the hunter's body walking in at the back door
// unloads the backpack and walking out shuts the door; at the left door it asks the mission to end; a
// body that is not the hunter's operates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/camp_backpack.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/backpack/vn_bag_controll.h"
#include "game/backpack/vn_door_trigger.h"
#include "game/core/events/pick_up_events.h"
#include "game/core/vn_game_setting.h"
#include "game/level/start_point.h"
#include "tests/support/harness.h"

namespace {

struct Doors : ::testing::Test {
    support::Harness h;
    pe::Object* player = nullptr;
    std::vector<bool> back, left;

    void SetUp() override {
        VnGameSetting::SetMap(0);
        VnGameSetting::SetThisLevel(0);
        ASSERT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
        h.Step(3);
        for (pe::Object* o : h.world().activeScene().Objects())
            if (o->tag == VnStartPoint::kPlayerTag && !o->parent()) player = o;
        ASSERT_TRUE(player);
        PickUpEvents::BackDoorEvent.AddCallback(this, [this](bool v) { back.push_back(v); });
        PickUpEvents::leftDoorEvent.AddCallback(this, [this](bool v) { left.push_back(v); });
    }
    void TearDown() override {
        PickUpEvents::BackDoorEvent.RemoveCallbacks(this);
        PickUpEvents::leftDoorEvent.RemoveCallbacks(this);
    }
    void Put(pe::Object& body, const char* door) {
        body.SetPosition(h.Find(door)->position());
        h.Step(3);
    }
    void Away(pe::Object& body) {
        body.SetPosition(h.Find(content::names::kVehicle)->position() + pe::Vec3(0, 0, -15));
        h.Step(3);
    }
};

TEST_F(Doors, TheHuntersBodyUnloadsAtTheBackAndAsksToLeaveAtTheLeft) {
    auto* bag = h.Find(content::names::kBackpack)->GetComponent<VnBagControll>();
    ASSERT_TRUE(bag);
    bag->AddToBackpack(2.0f);
    Put(*player, content::names::kBackDoor);
    EXPECT_EQ(back, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(bag->items, 0);
    EXPECT_FLOAT_EQ(bag->doneItem, 2);
    Away(*player);
    EXPECT_EQ(back, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(bag->doneItem, 2);

    Put(*player, content::names::kExitDoor);
    EXPECT_EQ(left, std::vector<bool>{true});
    Away(*player);
    EXPECT_EQ(left, (std::vector<bool>{true, false}));
}

// The same loose body, tagged as the hunter or not: only the tag decides.
TEST_F(Doors, OnlyABodyTaggedAsTheHunterOperatesThem) {
    Away(*player);
    for (const char* tag : {"Untagged", VnStartPoint::kPlayerTag}) {
        back.clear();
        left.clear();
        pe::Object& body = h.world().activeScene().Create(std::string("Walker") + tag);
        body.tag = tag;
        body.AddComponent<pe::SphereCollider>().SetRadius(0.5f);
        body.AddComponent<pe::Rigidbody>().SetKinematic(true);
        Put(body, content::names::kBackDoor);
        Put(body, content::names::kExitDoor);
        const bool hunter = std::string(tag) == VnStartPoint::kPlayerTag;
        EXPECT_EQ(back.empty(), !hunter) << tag;
        EXPECT_EQ(left.empty(), !hunter) << tag;
        Away(body);
    }
}

}  // namespace
