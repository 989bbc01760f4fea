/*
 * Gives renderer tests a ready-made quad and a single call that creates an object, positions it
 * and hangs a mesh renderer on it.
 */
#pragma once
// A headless world for renderer tests, and small meshes to put in it.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace rendertest {

using support::TestWorld;

// A unit quad facing +Y.
inline std::shared_ptr<pe::Mesh> Quad() {
    auto m = std::make_shared<pe::Mesh>();
    m->vertices = {{pe::Vec3(-0.5f, 0, -0.5f)},
                   {pe::Vec3(-0.5f, 0, 0.5f)},
                   {pe::Vec3(0.5f, 0, 0.5f)},
                   {pe::Vec3(0.5f, 0, -0.5f)}};
    // Both triangles keep the +Y side: for the first, (0,0,1) x (1,0,1) = (0,1,0).
    m->indices = {0, 1, 2, 0, 2, 3};
    m->Changed();
    return m;
}

// Renderers are static unless the caller says otherwise, and one mesh or material may be shared by
// many of them.
inline pe::MeshRenderer& Place(pe::Scene& s, const char* name, pe::Vec3 at, std::shared_ptr<pe::Mesh> mesh,
                               std::shared_ptr<pe::Material> material, bool isStatic = true) {
    pe::Object& o = s.Create(name);
    o.SetPosition(at);
    auto& r = o.AddComponent<pe::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    r.isStatic = isStatic;
    return r;
}

}  // namespace rendertest
