#include <gtest/gtest.h>

#include "engine/kits/foot_placement.h"
#include "tests/engine/kits/kits_fixture.h"

using namespace kittest;
using pe::Vec3;

namespace {

// An animal with two feet at rest height 0.05 over a floor at 0; the right foot stands over a 0.2 m step,
// the left over a 2 m pit (beyond reach). Its own leg collider is in the way of the ray.
struct Animal : KitWorld {
    pe::Object* left = nullptr;
    pe::Object* right = nullptr;
    pe::FootPlacement* feet = nullptr;
    Animal() {
        Build([&](pe::Scene& s) {
            AddBox(Place(s, "floor", {0, -0.5f, 0}), {2, 1, 20});
            AddBox(Place(s, "step", {1, 0.1f, 0}), {1, 0.2f, 1});
            AddBox(Place(s, "pit floor", {-1, -2.5f, 0}), {1, 1, 1});
            pe::Object& body = Place(s, "animal", {0, 1, 0});
            AddBox(Place(s, "leg", {1, 0.5f, 0}, &body), {0.2f, 0.8f, 0.2f});
            left = &Place(s, "left", {-1, 0.05f, 0}, &body);
            right = &Place(s, "right", {1, 0.05f, 0}, &body);
            feet = &body.AddComponent<pe::FootPlacement>();
            feet->feet = {left, right};
        });
    }
};

TEST(FootPlacement, PutsFeetOnTheGroundWithinReachAndLetsGoWhenSwitchedOff) {
    Animal a;
    a.Seconds(1);
    EXPECT_NEAR(a.right->position().y, 0.25f, 1e-3f) << "on the step";
    EXPECT_NEAR(a.feet->adjustment(1), 0.2f, 1e-3f);
    EXPECT_NEAR(a.left->position().y, 0.05f, 1e-3f) << "no ground within reach: as animated";
    // The offset is not added up frame after frame while nothing else poses the feet.
    a.Seconds(1);
    EXPECT_NEAR(a.right->position().y, 0.25f, 1e-3f);
    a.feet->SetEnabled(false);
    EXPECT_NEAR(a.right->position().y, 0.05f, 1e-3f) << "back to the animated pose";
    a.Step(5);
    EXPECT_NEAR(a.right->position().y, 0.05f, 1e-3f);
}

}  // namespace
