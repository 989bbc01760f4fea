#include "content/menus/template_play_hiding.h"

#include <functional>
#include <string_view>

#include "content/scenes/dog_wiring.h"
#include "content/scenes/hunt_scenes.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/animals/hud_enemy.h"
#include "game/menus/play_hiding.h"

namespace content {

namespace {

void EachBelow(pe::Object& o, const std::function<void(pe::Object&)>& visit) {
    for (pe::Object* child : o.children()) {
        visit(*child);
        EachBelow(*child, visit);
    }
}

}  // namespace

// Only the parts that speak of play itself: the backpack's panel and the notes in the same display have to
// show during the skinning and the unloading, which the weapon hub also counts as out of play.
void AddPlayHiding(pe::Object& hud) {
    static constexpr std::string_view kFading[] = {names::kTimeLabel, names::kTimeLabelRed,
                                                   names::kExitMarker, dog_wiring::kDogButton};
    EachBelow(hud, [](pe::Object& part) {
        if (auto* arrow = part.GetComponent<VnHudEnemy>())
            part.AddComponent<DisabledObjectInterface>().enabled = arrow;
        for (std::string_view name : kFading)
            if (part.name == name) {
                auto* group = part.GetComponent<pe::CanvasGroup>();
                if (!group) group = &part.AddComponent<pe::CanvasGroup>();
                part.AddComponent<DisabledInterface>().G = group;
            }
    });
}

}  // namespace content
