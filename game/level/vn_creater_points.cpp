/*
 * Lays a grid of points over a square centred on the world origin and keeps those whose downward
 * ray hits ground.
 */
#include "game/level/vn_creater_points.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/cdebug.h"

void VnCreaterPoints::OnStart() {
    // A step of 0 or less would never leave the first row.
    if (step <= 0) {
        pe::Log::Error(pe::Fmt("VnCreaterPoints on \"{}\": step {} must be positive; no points are made",
                               object().name, step));
        return;
    }
    auto* physics = world().Service<pe::PhysicsWorld>();
    pe::Object* parent = objToSpawn.Get();
    const int32_t h = scale / 2;
    // Starts one step short because the loop adds the step first. Scale 4 and step 2 give x and z
    // of -2, 0 and 2, nine nodes. A step that does not divide the side overshoots: step 3 gives
    // -2, 1 and 4.
    int32_t x = -h - step;
    int32_t z = -h;
    while (true) {
        if (x < h) {
            x += step;
        } else if (z < h) {
            x = -h;
            z += step;
        } else {
            break;
        }
        CDebug::Log("1");
        pe::Object& point = scene().Create(kPointName, parent);
        point.SetPosition(pe::Vec3(static_cast<float>(x), y, static_cast<float>(z)));
        std::optional<pe::RaycastHit> hit;
        if (physics) hit = physics->Raycast(point.position(), pe::Vec3(0, -1, 0));
        pe::Object* ground = hit ? hit->object() : nullptr;
        // The object hit must carry the tag itself; another collider in the way rejects the node.
        // Without a physics service there is no hit, so no point is kept.
        if (ground && ground->tag == "ground") {
            pe::Vec3 p = point.position();
            p.y = hit->point.y;
            point.SetPosition(p);
            points.emplace_back(&point);
        } else {
            world().Destroy(point);
        }
    }
}
