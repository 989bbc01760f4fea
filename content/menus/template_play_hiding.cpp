#include "content/menus/template_play_hiding.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/animals/hud_enemy.h"
#include "game/menus/play_hiding.h"

namespace content {

void AddPlayHiding(pe::Object& hud) {
    auto* group = hud.GetComponent<pe::CanvasGroup>();
    if (!group) group = &hud.AddComponent<pe::CanvasGroup>();
    hud.AddComponent<DisabledInterface>().G = group;
    for (pe::Object* child : hud.children())
        if (auto* arrow = child->GetComponent<VnHudEnemy>())
            child->AddComponent<DisabledObjectInterface>().enabled = arrow;
}

}  // namespace content
