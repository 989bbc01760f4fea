#pragma once
// What a collider looks like to the physics world: its shape in the object's local units, before the
// object's scale is applied.
#include <memory>

#include "engine/math/math.h"
#include "engine/physics/geometry.h"

namespace pe {

enum class ShapeKind { Box, Sphere, Capsule, Mesh, HeightField };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;     // sphere, capsule
    float height = 2;        // capsule, end to end
    int axis = 1;            // capsule: 0 = X, 1 = Y, 2 = Z
    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const HeightField> heightField;
    Vec3 center{0};  // where the shape's middle sits in the object's local space
};

}  // namespace pe
