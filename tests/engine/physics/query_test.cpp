/*
 * Checks what rays, sphere and capsule sweeps and overlap queries report about a scene. The shapes
 * stand at distances worked out by hand, or a second way of measuring gives the expected value: a
 * terrain's sampled height, or a mesh made of the terrain's own triangles. PhysicsTest gives a
 * test a fresh world; Build fills it, and queries may follow at once. Objects moved later are
 * looked for after a Step or a call to SyncTransforms, and the tests on moving objects use both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace phystest;
using pe::LayerMask;
using pe::Vec3;

namespace {

constexpr int kAnimals = 8;

// Two triangles sharing the diagonal from the first to the third vertex. Their edges turn so that
// the cross product points to +Z, yet a ray travelling along +Z is expected to get a normal of -Z,
// facing it.
std::shared_ptr<pe::TriangleMesh> Quad(float half) {
    auto m = std::make_shared<pe::TriangleMesh>();
    m->vertices = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

TEST(Raycast, HitsEachShapeOnItsLayerAtTheRightDistanceAndAMaskWithoutTheLayerMisses) {
    // Every shape faces the ray (from the origin along +Z) with its near surface at z = 10.
    struct Case {
        const char* name;
        std::function<void(pe::Object&)> add;
        // The object's position, set back from z = 10 by the shape's reach towards the ray: 1 for
        // the box, 1.5 for sphere and capsule, 2 for the box of 1 scaled by 4.
        Vec3 at;
    };
    const Case cases[] = {
        {"box", [](pe::Object& o) { AddBox(o, Vec3(2, 2, 2)); }, {0, 0, 11}},
        {"sphere",
         [](pe::Object& o) { o.AddComponent<pe::SphereCollider>().SetRadius(1.5f); },
         {0, 0, 11.5f}},
        {"capsule along Z",
         [](pe::Object& o) {
             auto& c = o.AddComponent<pe::CapsuleCollider>();
             c.SetRadius(0.5f);
             // The height includes the round ends: half of 3, taken from 11.5, gives 10. Were they
             // extra, the near end would lie at 9.5.
             c.SetHeight(3);
             c.SetDirection(pe::Axis::Z);
         },
         {0, 0, 11.5f}},
        {"scaled box",
         [](pe::Object& o) {
             AddBox(o, Vec3(1));
             o.SetLocalScale(Vec3(4));
         },
         {0, 0, 12}},
        {"mesh", [](pe::Object& o) { o.AddComponent<pe::MeshCollider>().SetMesh(Quad(3)); }, {0, 0, 10}},
        {"terrain wall",
         [](pe::Object& o) {
             // The field starts at the object's position and extends to +x and +z. Turned by -90
             // degrees about x, its local z points up, so the position (-4, -4) puts the middle of
             // the 8 by 8 wall on the ray.
             AddTerrain(o, 8, 8, 1, [](float, float) { return 0.0f; });
             o.SetRotation(pe::EulerDegrees(-90, 0, 0));  // stands the field up, facing -Z
         },
         {-4, -4, 10}},
    };
    for (const Case& c : cases) {
        PhysicsTest t;
        t.Build([&](pe::Scene& s) { c.add(Place(s, c.name, c.at, 8)); });
        auto hit = t.physics.Raycast(Vec3(0), Vec3(0, 0, 1), 100, LayerMask::Of(8));
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(hit->distance, 10, 1e-3) << c.name;
        EXPECT_NEAR(hit->point.z, 10, 1e-3) << c.name;
        EXPECT_NEAR(hit->normal.z, -1, 1e-3) << c.name;
        EXPECT_EQ(hit->object()->name, c.name);
        EXPECT_FALSE(
            t.physics.Raycast(Vec3(0), Vec3(0, 0, 1), 100, LayerMask::kEverything & ~LayerMask::Of(8)))
            << c.name;
        EXPECT_FALSE(t.physics.Raycast(Vec3(0), Vec3(0, 0, 1), 9.9f)) << c.name << " beyond the ray's length";
    }
}

TEST(Raycast, AllReportsEveryColliderAlongTheLineOnceNearestFirst) {
    PhysicsTest t;
    t.Build([](pe::Scene& s) {
        // Made out of order; one off the line; a trigger; a mesh the ray crosses twice (front and back).
        AddBox(Place(s, "c", {0, 0, 20}), Vec3(1));
        AddBox(Place(s, "a", {0, 0, 5}), Vec3(1));
        AddBox(Place(s, "off", {3, 0, 12}), Vec3(1));
        AddBox(Place(s, "trigger", {0, 0, 15}), Vec3(1)).SetTrigger(true);
        // A part of a body: the ray names the part, not the body's object.
        auto& body = Place(s, "body", {0, 0, 10});
        body.AddComponent<pe::Rigidbody>().SetKinematic(true);
        auto& part = Place(s, "part", {0, 0, 10});
        // Both stand at z = 10 before this, and the part is expected at 9.5, so joining the body
        // has to keep the world position.
        part.SetParent(&body);
        AddBox(part, Vec3(1));
        auto cube = std::make_shared<pe::TriangleMesh>();
        cube->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
        // Two faces across the ray, at z = -1 and z = 1, without sides. The ray meets the placed
        // mesh at 29 and 31, and 29 is the one reported.
        cube->indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
        Place(s, "mesh", {0, 0, 30}).AddComponent<pe::MeshCollider>().SetMesh(cube);
    });
    std::vector<std::string> names;
    std::vector<float> distances;
    // The direction has length 2 and the distances still come out in metres: "a" is centred at 5
    // with a half size of 0.5, so 4.5.
    for (const auto& h : t.physics.RaycastAll(Vec3(0), Vec3(0, 0, 2), 100)) {
        names.push_back(h.object()->name);
        distances.push_back(h.distance);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("a", "part", "trigger", "c", "mesh"));
    EXPECT_THAT(distances,
                ::testing::Pointwise(::testing::FloatNear(1e-3f), {4.5f, 9.5f, 14.5f, 19.5f, 29.0f}));
    EXPECT_EQ(
        t.physics.RaycastAll(Vec3(0), Vec3(0, 0, 1), 100, LayerMask::kEverything, pe::QueryTriggers::Ignore)
            .size(),
        4u);
    EXPECT_TRUE(t.physics.RaycastAll(Vec3(0), Vec3(0), 100).empty()) << "a zero direction aims nowhere";
}

TEST(Raycast, ARayStartingInsideAColliderReportsTheNextOne) {
    PhysicsTest t;
    t.Build([](pe::Scene& s) {
        AddBox(Place(s, "around", {0, 0, 0}), Vec3(2));
        Place(s, "ball", {0, 0, 0}).AddComponent<pe::SphereCollider>().SetRadius(0.5f);
        // Its near face is at 6 - 1 = 5, past the two shapes that contain the ray's origin.
        AddBox(Place(s, "ahead", {0, 0, 6}), Vec3(2));
    });
    auto hit = t.physics.Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object()->name, "ahead");
    EXPECT_NEAR(hit->distance, 5, 1e-3);
}

TEST(Raycast, CollidersFollowTheirObjectsAndLeaveWithThem) {
    PhysicsTest t;
    pe::Object* box = nullptr;
    t.Build([&](pe::Scene& s) { AddBox(*(box = &Place(s, "box", {0, 0, 10})), Vec3(2)); });
    auto before = t.physics.Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(before);
    pe::Bounds b = before->collider->bounds();
    EXPECT_NEAR(glm::distance(b.center(), Vec3(0, 0, 10)), 0, 1e-3);
    EXPECT_NEAR(b.size().x, 2, 0.1f);

    box->SetPosition(Vec3(0, 0, 20));
    t.Step();
    auto moved = t.physics.Raycast(Vec3(0), Vec3(0, 0, 1));
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->distance, 19, 1e-3) << "synced at the next frame";
    box->SetPosition(Vec3(0, 0, 30));
    t.physics.SyncTransforms();
    EXPECT_NEAR(t.physics.Raycast(Vec3(0), Vec3(0, 0, 1))->distance, 29, 1e-3) << "synced on request";

    // Switching an object off or on shows in the next ray without a Step or a sync between.
    box->SetActive(false);
    EXPECT_FALSE(t.physics.Raycast(Vec3(0), Vec3(0, 0, 1))) << "an inactive object collides with nothing";
    box->SetActive(true);
    EXPECT_TRUE(t.physics.Raycast(Vec3(0), Vec3(0, 0, 1)));

    t.world.Destroy(*box);
    t.Step();
    EXPECT_FALSE(before->collider) << "a stored hit reads empty once its collider is destroyed";
    EXPECT_EQ(before->object(), nullptr);
    EXPECT_FALSE(t.physics.Raycast(Vec3(0), Vec3(0, 0, 1)));
    EXPECT_EQ(t.physics.stats().colliders, 0);
}

// A hit zone and an alarm sphere below a moving animal, as the dinosaurs carry them. The broadphase keeps
// padded bounds for such colliders and follows the animal's root while nothing in between moves; rays and
// overlaps must still find each exactly where it is now, and never where it was.
// The zones stand alone (static colliders that move), or ride one kinematic body with a query-only alarm
// beside them, as a herd's animals have them.
enum class ZoneRide { Standalone, KinematicBody, QueryOnlyBody };

// Carries out a list of moves on one scene and, after each, looks for the head and the alarm from
// above. The scene is kept throughout, so later moves start from the pose, parents and scale left
// by earlier ones; changing the order changes what is tested.
void ZonesFollowTheAnimal(ZoneRide ride) {
    const bool onAKinematicBody = ride != ZoneRide::Standalone;
    PhysicsTest t;
    pe::Object *animal = nullptr, *zones = nullptr, *head = nullptr, *alarm = nullptr, *other = nullptr;
    t.Build([&](pe::Scene& s) {
        animal = &Place(s, "animal", {0, 0, 0});
        zones = &s.Create("zones", animal);
        if (onAKinematicBody) {
            auto& body = zones->AddComponent<pe::Rigidbody>();
            body.SetKinematic(true);
            body.SetQueryOnly(ride == ZoneRide::QueryOnlyBody);
        }
        head = &s.Create("head", zones);
        head->SetLocalPosition({0, 1, 2});
        head->AddComponent<pe::SphereCollider>().SetRadius(0.5f);
        // The alarm hangs from the animal and not from zones, so a body on zones does not carry
        // it. It covers the head, which is why rays meant for the head ignore triggers.
        alarm = &s.Create("alarm", animal);
        auto& sphere = alarm->AddComponent<pe::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetQueryOnly(onAKinematicBody);
        sphere.SetRadius(3);
        other = &Place(s, "other", {100, 0, 0});
    });
    t.Step();
    struct Move {
        const char* what;
        std::function<void()> apply;
    };
    const Move moves[] = {
        {"a small step",
         [&] {
             animal->Translate({0.05f, 0, 0}, true);
         }},
        {"another small step",
         [&] {
             animal->Translate({0, 0, 0.05f}, true);
         }},
        {"a turn", [&] { animal->SetRotation(pe::EulerDegrees(0, 90, 0)); }},
        {"a long walk",
         [&] {
             animal->SetPosition({30, 0, -20});
         }},
        {"the zones shifted on the animal",
         [&] {
             zones->SetLocalPosition({0, 0.5f, -1});
         }},
        {"a step after that",
         [&] {
             animal->Translate({0.05f, 0, 0}, true);
         }},
        {"a bigger animal", [&] { animal->SetLocalScale(Vec3(2)); }},
        {"a step of the bigger animal",
         [&] {
             animal->Translate({0.1f, 0, 0}, true);
         }},
        {"the head carried off by another", [&] { head->SetParent(other, true); }},
        {"the other walking away",
         [&] {
             other->SetPosition({120, 0, 10});
         }},
        {"the animal walking on alone",
         [&] {
             animal->Translate({0.05f, 0, 0}, true);
         }},
        {"the animal back to its size", [&] { animal->SetLocalScale(Vec3(1)); }},
        {"the other climbing onto the animal", [&] { other->SetParent(animal, true); }},
        {"the animal carrying both",
         [&] {
             animal->Translate({0, 0, 0.5f}, true);
         }},
        {"the animal turning under them", [&] { animal->SetRotation(pe::EulerDegrees(0, 30, 0)); }},
    };
    auto* headCollider = head->GetComponent<pe::SphereCollider>();
    auto* alarmCollider = alarm->GetComponent<pe::SphereCollider>();
    // A ray straight down onto the point; what it reports first among our two colliders.
    auto downOnto = [&](const Vec3& p, pe::QueryTriggers triggers) {
        // Starts 20 m above the point, so a sphere centred there is met at 20 minus its radius:
        // 19.5 for the head at scale 1.
        return t.physics.Raycast(p + Vec3(0, 20, 0), Vec3(0, -1, 0), 40, LayerMask::kEverything, triggers);
    };
    for (int i = 0; i < static_cast<int>(std::size(moves)); ++i) {
        const Vec3 headWas = head->position(), alarmWas = alarm->position();
        moves[i].apply();
        // Even moves are picked up by a whole step and odd ones by SyncTransforms alone, so both
        // ways of catching up are tested.
        if (i % 2 == 0)
            t.Step();
        else
            t.physics.SyncTransforms();
        const Vec3 headAt = head->position(), alarmAt = alarm->position();
        // The collider's radius grows with the object's scale: 0.5 becomes 1 when the animal is
        // doubled.
        const float headRadius = 0.5f * head->lossyScale().x;
        auto onHead = downOnto(headAt, pe::QueryTriggers::Ignore);
        ASSERT_TRUE(onHead) << moves[i].what;
        EXPECT_EQ(onHead->collider, headCollider) << moves[i].what;
        EXPECT_NEAR(onHead->distance, 20 - headRadius, 1e-3f) << moves[i].what;
        // The alarm is a trigger, so this ray must not ignore triggers.
        auto onAlarm = downOnto(alarmAt, pe::QueryTriggers::Hit);
        ASSERT_TRUE(onAlarm) << moves[i].what;
        EXPECT_EQ(onAlarm->collider, alarmCollider) << moves[i].what;
        EXPECT_NEAR(onAlarm->distance, 20 - 3 * alarm->lossyScale().x, 1e-3f) << moves[i].what;
        // Asked only after a move of more than the head's diameter. After a small step of 0.05 m
        // the head still covers its old centre, and finding it there would be right.
        if (glm::distance(headWas, headAt) > 2 * headRadius) {
            auto stale = downOnto(headWas, pe::QueryTriggers::Ignore);
            EXPECT_TRUE(!stale || stale->collider != headCollider) << moves[i].what << ": hit where it was";
            auto near = t.physics.OverlapSphere(headWas, 0.1f);
            EXPECT_EQ(std::count(near.begin(), near.end(), headCollider), 0) << moves[i].what;
        }
        // The alarm's radius is 3, or 6 on the doubled animal; with the 0.1 of the probe both stay
        // below 7, so after a longer move the old centre is clear of it.
        if (glm::distance(alarmWas, alarmAt) > 7) {
            auto near =
                t.physics.OverlapSphere(alarmWas, 0.1f, LayerMask::kEverything, pe::QueryTriggers::Hit);
            EXPECT_EQ(std::count(near.begin(), near.end(), alarmCollider), 0) << moves[i].what;
        }
    }
}

TEST(Raycast, ZonesRidingAMovingAnimalAreFoundWhereTheyAreAndNotWhereTheyWere) {
    for (ZoneRide ride : {ZoneRide::Standalone, ZoneRide::KinematicBody, ZoneRide::QueryOnlyBody}) {
        SCOPED_TRACE(ride == ZoneRide::Standalone      ? "standalone zones"
                     : ride == ZoneRide::KinematicBody ? "zones on a kinematic body"
                                                       : "zones on a query-only body");
        // A failed ASSERT leaves the helper and not this test, so the other kinds of ride are
        // still run.
        ZonesFollowTheAnimal(ride);
    }
}

TEST(Raycast, TerrainSurfaceMatchesItsSampledHeight) {
    PhysicsTest t;
    pe::TerrainCollider* terrain = nullptr;
    t.Build([&](pe::Scene& s) {
        terrain = &AddTerrain(Place(s, "ground", {-32, -5, -32}), 64, 64, 2,
                              [](float x, float z) { return 3 * std::sin(x * 0.3f) * std::cos(z * 0.21f); });
    });
    // Steps of 3.7 and 4.3 do not fit the 2 m cells, so the probes fall at varying places inside
    // them.
    for (float x = -30; x < 30; x += 3.7f)
        for (float z = -30; z < 30; z += 4.3f) {
            auto hit = t.physics.Raycast(Vec3(x, 20, z), Vec3(0, -1, 0));
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->point.y, terrain->SampleHeight(Vec3(x, 0, z)), 1e-3) << x << ", " << z;
            // Bodies collide with the same surface that rays and sampling see.
            auto probe = t.physics.SphereCast(Vec3(x, 20, z), 0.01f, Vec3(0, -1, 0));
            ASSERT_TRUE(probe);
            EXPECT_NEAR(probe->point.y, hit->point.y, 0.02f) << x << ", " << z;
        }
    // Grazing rays from eye height: the first hit lies on the surface and the ray stays above it before.
    int hits = 0;
    for (int i = 0; i < 64; ++i) {
        // The pitch runs from -0.02 to -0.08 radians, slightly downward, while the heading turns
        // by 0.37 per ray. The origins form a grid of 8 by 8, 5 m apart.
        float a = 0.37f * static_cast<float>(i), pitch = -0.02f - 0.004f * static_cast<float>(i % 16);
        Vec3 origin(-20 + (i % 8) * 5.0f, 0, -20 + (i / 8) * 5.0f);
        origin.y = terrain->SampleHeight(origin) + 1.7f;
        Vec3 direction(std::cos(a) * std::cos(pitch), std::sin(pitch), std::sin(a) * std::cos(pitch));
        auto hit = t.physics.Raycast(origin, direction, 200);
        if (!hit) continue;  // left the terrain's edge first
        ++hits;
        EXPECT_NEAR(hit->point.y, terrain->SampleHeight(hit->point), 2e-3) << "ray " << i;
        // The steepest slope of the formula is 3 * 0.3 = 0.9, which gives a normal with y of about
        // 0.74, so 0.5 leaves room.
        EXPECT_GT(hit->normal.y, 0.5f) << "ray " << i;
        // Walks along the ray in steps of 5 cm up to just before the hit. A sample below the
        // ground would mean that the ray went through a rise and reported a later hit.
        for (float d = 0; d < hit->distance - 0.05f; d += 0.05f) {
            Vec3 p = origin + direction * d;
            ASSERT_GT(p.y, terrain->SampleHeight(p) - 1e-3f)
                << "ray " << i << " passed under the ground at " << d;
        }
    }
    EXPECT_GT(hits, 40) << "most rays meet the ground";
}

TEST(OverlapSphere, FindsEachColliderInReachOnceByLayerAndTriggerChoice) {
    PhysicsTest t;
    t.Build([](pe::Scene& s) {
        AddTerrain(Place(s, "ground", {-10, 0, -10}), 20, 20, 1, [](float, float) { return 0.0f; });
        for (int i = 0; i < kAnimals; ++i) {
            // Animals around a circle of 3 m, alternating between layers 3 and 4.
            float a = 2 * pe::kPi * static_cast<float>(i) / kAnimals;
            auto& animal =
                Place(s, "animal" + std::to_string(i), {3 * std::cos(a), 1, 3 * std::sin(a)}, 3 + i % 2);
            animal.AddComponent<pe::Rigidbody>().SetKinematic(true);
            auto& c = animal.AddComponent<pe::CapsuleCollider>();
            c.SetRadius(0.4f);
            // The heads are 2.5 m above the bodies, about 3.9 m from the query's centre. Less
            // their radius of 0.3 that is 3.6, outside the reach of 3; the bodies, 3 m away with a
            // radius of 0.4, are inside.
            auto& head = Place(s, "head", animal.position() + Vec3(0, 2.5f, 0), animal.layer);
            head.SetParent(&animal);
            head.AddComponent<pe::SphereCollider>().SetRadius(0.3f);
        }
        AddBox(Place(s, "far", {8, 1, 8}, 3), Vec3(1));
        AddBox(Place(s, "zone", {0, 1, 0}, 3), Vec3(1)).SetTrigger(true);
    });
    auto found = t.physics.OverlapSphere(Vec3(0, 1, 0), 3.0f, LayerMask::Of(3));
    std::vector<std::string> names;
    for (pe::Collider* c : found) names.push_back(c->object().name);
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("animal0", "animal2", "animal4", "animal6", "zone"));
    EXPECT_EQ(
        t.physics.OverlapSphere(Vec3(0, 1, 0), 3.0f, LayerMask::Of(3), pe::QueryTriggers::Ignore).size(), 4u);
    auto everything = t.physics.OverlapSphere(Vec3(0, 1, 0), 3.0f);
    EXPECT_EQ(everything.size(), kAnimals + 2u) << "terrain, zone and every animal body, no head";
    // Centred on the head of animal0, which stands at angle 0. The head has no body on its own
    // object, so its collider reports that of its parent.
    auto heads = t.physics.OverlapSphere(Vec3(3, 3.5f, 0), 0.35f, LayerMask::Of(3));
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0]->object().name, "head");
    EXPECT_EQ(heads[0]->attachedRigidbody(), t.world.Find("animal0")->GetComponent<pe::Rigidbody>());
}

TEST(CapsuleCast, StopsAtTheFirstSolidAndSkipsTriggersAndTheIgnored) {
    PhysicsTest t;
    pe::Collider* self = nullptr;
    t.Build([&](pe::Scene& s) {
        self = &AddBox(Place(s, "self", {0, 1, 0}), Vec3(1));
        AddBox(Place(s, "zone", {0, 1, 4}), Vec3(2)).SetTrigger(true);
        AddBox(Place(s, "wall", {0, 1, 10}), Vec3(4, 4, 1));
    });
    // The capsule starts inside self, which is therefore passed as the collider to ignore. The
    // wall's face is at 9.5, which less the radius of 0.5 leaves a distance of 9.
    auto hit = t.physics.CapsuleCast(Vec3(0, 0.5f, 0), Vec3(0, 1.5f, 0), 0.5f, Vec3(0, 0, 1), 50,
                                     LayerMask::kEverything, pe::QueryTriggers::Ignore, self);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object()->name, "wall");
    EXPECT_NEAR(hit->distance, 9, 1e-2);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
    // The sphere's front starts at z = 2 and reaches 9 with a range of 7, short of the face at
    // 9.5; a range of 8 is enough, and contact comes at 7.5. The miss also shows that the zone
    // from 3 to 5 is skipped by default.
    EXPECT_FALSE(t.physics.SphereCast(Vec3(0, 1, 1.5f), 0.5f, Vec3(0, 0, 1), 7));
    auto ball = t.physics.SphereCast(Vec3(0, 1, 1.5f), 0.5f, Vec3(0, 0, 1), 8);
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->distance, 7.5f, 1e-2);
}

// Capsule sweeps and overlaps on a terrain answer as on a mesh of the very same triangles, wherever the
// capsule stands on the grid: across cell edges, on a cell's diagonal, in cells of several sizes.
TEST(CapsuleCast, TerrainAnswersAsAMeshOfItsTriangles) {
    for (float cell : {4.0f, 1.0f, 0.5f}) {
        PhysicsTest t;
        const Vec3 origin(-16, -2, -16);
        t.Build([&](pe::Scene& s) {
            auto& terrain = AddTerrain(Place(s, "ground", origin, 1), 32, 32, cell, [](float x, float z) {
                return 1.5f * std::sin(x * 0.4f) * std::cos(z * 0.3f);
            });
            // The mesh takes its vertices from the heights the collider holds, so both surfaces
            // start from the same numbers.
            const pe::HeightField& f = *terrain.heightField();
            auto mesh = std::make_shared<pe::TriangleMesh>();
            for (int z = 0; z < f.samplesZ; ++z)
                for (int x = 0; x < f.samplesX; ++x)
                    mesh->vertices.push_back(Vec3(x * f.cellSizeX, f.At(x, z), z * f.cellSizeZ));
            auto at = [&](int x, int z) { return static_cast<uint32_t>(z * f.samplesX + x); };
            // Both triangles of a cell share the diagonal from (x, z) to (x + 1, z + 1). The split
            // has to match the terrain's, as the other diagonal gives a different surface between
            // the samples.
            for (int z = 0; z + 1 < f.samplesZ; ++z)
                for (int x = 0; x + 1 < f.samplesX; ++x)
                    for (uint32_t i :
                         {at(x, z), at(x + 1, z + 1), at(x + 1, z), at(x, z), at(x, z + 1), at(x + 1, z + 1)})
                        mesh->indices.push_back(i);
            Place(s, "copy", origin, 2).AddComponent<pe::MeshCollider>().SetMesh(mesh);
        });
        const Vec3 half(0, 0.5f, 0);
        const Vec3 motions[] = {{0, -3, 0}, {2.5f, -1, 0}, {-1.5f, -0.5f, 2}, {0, -0.35f, 0}};
        int hits = 0, overlaps = 0;
        for (float x = -12; x < 12; x += 1.37f)
            for (float z = -12; z < 12; z += 1.61f) {
                // The capsule's lowest point is 2.4 - 0.5 - 0.4 = 1.5, and the ground's peaks stay
                // at or below -0.5, so a sweep starts in free space.
                const Vec3 middle(x, 2.4f, z);
                for (const Vec3& motion : motions) {
                    auto onTerrain = t.physics.CapsuleCast(middle - half, middle + half, 0.4f, motion, 10,
                                                           LayerMask::Of(1));
                    auto onMesh = t.physics.CapsuleCast(middle - half, middle + half, 0.4f, motion, 10,
                                                        LayerMask::Of(2));
                    ASSERT_EQ(onTerrain.has_value(), onMesh.has_value())
                        << "cell " << cell << " at " << x << ", " << z << " moving " << motion.x;
                    if (!onTerrain) continue;
                    ++hits;
                    EXPECT_NEAR(onTerrain->distance, onMesh->distance, 2e-3f)
                        << cell << ": " << x << ", " << z;
                    EXPECT_GT(glm::dot(onTerrain->normal, onMesh->normal), 0.99f)
                        << cell << ": " << x << ", " << z;
                }
                // Sunk into the ground: the deepest overlap matches too.
                const Vec3 low(x, -1.6f, z);
                // The two shapes may report different numbers of contacts, so the deepest ones are
                // compared; 0 stands for no overlap.
                auto deepest = [&](int layer) {
                    float depth = 0;
                    for (const auto& p :
                         t.physics.CapsulePenetrations(low - half, low + half, 0.4f, LayerMask::Of(layer)))
                        depth = std::max(depth, p.depth);
                    return depth;
                };
                const float terrainDepth = deepest(1);
                EXPECT_NEAR(terrainDepth, deepest(2), 2e-3f) << cell << ": " << x << ", " << z;
                overlaps += terrainDepth > 0;
            }
        // Guards against a run in which little was met and the comparisons were hardly used: the
        // grid gives 18 * 15 = 270 places, each with 4 sweeps.
        EXPECT_GT(hits, 400) << "cell " << cell;
        EXPECT_GT(overlaps, 50) << "cell " << cell;
    }
}

TEST(LayerMask, NamedLayersMakeMasks) {
    pe::LayerMask::SetName(9, "Animals");
    pe::LayerMask::SetName(10, "Ground");
    EXPECT_EQ(LayerMask::Get({"Animals", "Ground"}), (1u << 9) | (1u << 10));
    EXPECT_EQ(LayerMask::Get({"Default"}), 1u);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 10);
    EXPECT_EQ(LayerMask::LayerToName(9), "Animals");
    pe::LogCapture capture;
    // An unknown name is reported once and adds no bit, and the known one still counts.
    EXPECT_EQ(LayerMask::Get({"Nowhere", "Ground"}), 1u << 10);
    EXPECT_EQ(capture.Count("Nowhere"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
}

}  // namespace
