// The three hunting places as a player sees them: Fern Valley's ground is green, Red Canyon's red between
// high walls, Misty Marsh has standing water and the thickest fog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/harness.h"

namespace {

struct Place {
    const char* scene;
    int map;
    bool redder;  // the ground's average colour is more red than green
    bool walls;   // the ground rises more than 25 m above the camp
    bool water;
};

TEST(Places, EachLooksLikeItsName) {
    for (const Place& c : {Place{"Location1_Mission", 0, false, false, false},
                           Place{"Location2_Mission", 1, true, true, false},
                           Place{"Location3_Mission", 2, false, false, true}}) {
        support::Harness h;
        h.prefs().SetInt("map", c.map);
        h.prefs().SetInt("thisLevel", 0);
        ASSERT_TRUE(h.LoadScene(c.scene));
        h.Step(2);
        pe::Object* terrain = h.Find("Terrain");
        ASSERT_NE(terrain, nullptr) << c.scene;
        pe::Color sum(0);
        float lowest = 1e9f, highest = -1e9f;
        terrain->ForEachInHierarchy([&](pe::Object& o) {
            if (auto* r = o.GetComponent<pe::MeshRenderer>())
                for (const pe::Vertex& v : r->mesh->vertices) {
                    sum += pe::UnpackColor(v.color);
                    lowest = std::min(lowest, v.position.y);
                    highest = std::max(highest, v.position.y);
                }
        });
        EXPECT_EQ(sum.x > sum.y, c.redder) << c.scene << ": red " << sum.x << ", green " << sum.y;
        const float camp = h.Find("Player")->position().y;
        EXPECT_EQ(highest - camp > 25, c.walls) << c.scene << ": " << highest - camp << " m above the camp";
        pe::Object* water = h.Find("Water");
        EXPECT_EQ(water != nullptr, c.water) << c.scene;
        if (water) {
            EXPECT_LT(lowest, water->position().y) << "the water covers no ground";
            EXPECT_GT(camp, water->position().y) << "the camp stands in the water";
        }
    }
}

}  // namespace
