#pragma once
// A headless world with physics, input and the interface, stepped at 1/60 s, and the shapes kit tests use.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace kittest {

inline constexpr float kStep = 1.0f / 60;

struct KitWorld : support::TestWorld {
    KitWorld() : TestWorld({.fixedDeltaTime = kStep}, kStep) {}
    pe::Input& input = Add<pe::Input>();
    pe::UISystem& ui = Add<pe::UISystem>();
    pe::PhysicsWorld& physics = Add<pe::PhysicsWorld>();
};

inline pe::Object& Place(pe::Scene& s, const std::string& name, const pe::Vec3& at,
                         pe::Object* parent = nullptr) {
    auto& o = s.Create(name, parent);
    o.SetPosition(at);
    return o;
}

inline pe::BoxCollider& AddBox(pe::Object& o, const pe::Vec3& size) {
    auto& box = o.AddComponent<pe::BoxCollider>();
    box.SetSize(size);
    return box;
}

// A flat floor 200 x 200 m whose top is at y = 0.
inline void AddFloor(pe::Scene& s) { AddBox(Place(s, "floor", {0, -0.5f, 0}), {200, 1, 200}); }

}  // namespace kittest
