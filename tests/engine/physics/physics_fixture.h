#pragma once
// A headless world with a physics service, stepped at 1/60 s, and builders for the shapes tests need.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace phystest {

inline constexpr float kStep = 1.0f / 60;

struct PhysicsTest : support::TestWorld {
    PhysicsTest() : TestWorld({.fixedDeltaTime = kStep}, kStep) {}
    pe::PhysicsWorld& physics = Add<pe::PhysicsWorld>();
};

inline pe::Object& Place(pe::Scene& s, const std::string& name, const pe::Vec3& at, int layer = 0) {
    auto& o = s.Create(name);
    o.SetPosition(at);
    o.layer = layer;
    return o;
}

inline pe::BoxCollider& AddBox(pe::Object& o, const pe::Vec3& size) {
    auto& box = o.AddComponent<pe::BoxCollider>();
    box.SetSize(size);
    return box;
}

// A terrain whose height at local (x, z) is `height(x, z)`, sampled every `cell` metres.
inline pe::TerrainCollider& AddTerrain(pe::Object& o, float sizeX, float sizeZ, float cell,
                                       const std::function<float(float, float)>& height) {
    auto field = pe::HeightField::Flat(sizeX, sizeZ, cell);
    // The height function gets metres, not sample indices: sample 3 of a 2 m grid asks for 6.
    for (int z = 0; z < field.samplesZ; ++z)
        for (int x = 0; x < field.samplesX; ++x) field.At(x, z) = height(x * cell, z * cell);
    auto& t = o.AddComponent<pe::TerrainCollider>();
    t.SetHeightField(std::make_shared<pe::HeightField>(std::move(field)));
    return t;
}

// Writes the trigger and collision callbacks its object receives as "enter:<other>", "exit:<other>",
// "hit:<other>".
class Recorder : public pe::Component {
  public:
    // Keeps a reference, so the vector must outlive the callbacks.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(pe::Collider& other) override {
        log_.push_back(object().name + " enter:" + other.object().name);
    }
    void OnTriggerExit(pe::Collider& other) override {
        log_.push_back(object().name + " exit:" + other.object().name);
    }
    void OnCollisionEnter(const pe::Collision& c) override {
        log_.push_back(object().name + " hit:" + c.object()->name);
        // The copy lets a test inspect the contact after the step.
        collisions.push_back(c);
    }
    std::vector<pe::Collision> collisions;

  private:
    std::vector<std::string>& log_;
};

}  // namespace phystest
