/*
 * Places the player at the position and rotation of a start object. VnStartPoint does so on
 * creation, using a tagged player of its scene or, failing that, one made from a template.
 * StartPoint does so on start, for the player it refers to.
 */
#include "game/level/start_point.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/level/load_template.h"

void VnStartPoint::OnCreate() {
    std::vector<pe::Object*> players = scene().FindAllWithTag(kPlayerTag);
    if (!players.empty()) {
        players.front()->SetPose(object().position(), object().rotation());
        // Entry 0 has just been placed and is kept; the others go, which leaves one player.
        for (std::size_t i = 1; i < players.size(); ++i) world().Destroy(*players[i]);
        return;
    }
    // Reached only when the scene has no tagged player.
    if (!spawnPlayerToStart) return;
    std::string path = "Prefabs/Player/" + spawnObject;
    pe::TemplateRef tmpl = LoadTemplate(world().resources(), path);
    if (!tmpl) {
        pe::Log::Error(
            pe::Fmt("VnStartPoint: no player template \"{}\"; the level starts without a player", path));
        return;
    }
    scene().Instantiate(*tmpl, object().position(), object().rotation());
}

void StartPoint::OnStart() {
    if (pe::Object* p = player.Get()) p->SetPose(object().position(), object().rotation());
}
