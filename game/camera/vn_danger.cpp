/*
 * Runs the countdown of a predator's attack and turns the pointer towards it. SetDanger stores the
 * attacker, and OnUpdate then fades the indicator in, counts down and calls OnEscape on the animal
 * at the end. Danger, target and timeDanger are put back together whenever an attack ends, so the
 * next one starts with a full countdown.
 */
#include "game/camera/vn_danger.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunted_animal.h"

void Vn_Danger::OnCreate() {
    instance = this;
    DangerIndicator::Instance = this;
}

void Vn_Danger::OnStart() { camera.Reset(pe::Camera::Main(world())); }

void Vn_Danger::SetDanger(bool value, pe::Object* dan) {
    // The attacker repeats this call every frame, so an unchanged target must not touch Danger.
    // Once target has been emptied, the same predator counts as new again.
    if (target == dan) return;
    Danger = value;
    target.Reset(dan);
}

void Vn_Danger::OnUpdate() {
    // The danger ends with its predator: a killed (or removed) attacker leaves no indicator or attack mix,
    // on the result screens too.
    if (Danger) {
        pe::Object* predator = target.Get();
        const HuntedAnimal* animal = predator ? predator->GetComponentInParent<HuntedAnimal>(true) : nullptr;
        if (!predator || (animal && animal->IsDead())) {
            Danger = false;
            target.Reset();
            timeDanger = kDangerSeconds;
        }
    }
    // Outside the Normal menu state the fade, countdown and turning all freeze. The check for a
    // dead predator stands above this line so that it still runs then.
    if (HuntMenu* menu = HuntMenu::Instance.Get(); menu && menu->State() != NGameMenuState::Normal) return;
    pe::CanvasGroup* group = dangerIndicator.Get();

    if (!Danger) {
        if (group) group->alpha = pe::MoveTowards(group->alpha, 0, speedExtinction);
        return;
    }
    if (group) group->alpha = pe::MoveTowards(group->alpha, 1, speedExtinction);

    // The countdown starts once the indicator is fully shown.
    if (!group || group->alpha == 1) {
        timeDanger -= time().deltaTime;
        // With 2.5 s left the fill is 0.25, so both images empty as time runs out.
        const float fill = timeDanger / kDangerSeconds;
        if (auto* a = inidicator01.Get()) a->SetFillAmount(fill);
        if (auto* b = inidicator02.Get()) b->SetFillAmount(fill);
        if (timeDanger < 0) {
            Danger = false;
            // OnEscape needs the predator, so target is emptied only afterwards.
            if (pe::Object* predator = target.Get())
                if (auto* animal = predator->GetComponentInParent<HuntedAnimal>(true)) animal->OnEscape();
            target.Reset();
            timeDanger = kDangerSeconds;
        }
    }
    TurnTowardsTarget();
}

void Vn_Danger::TurnTowardsTarget() {
    pe::Object* predator = target.Get();
    pe::Camera* view = camera.Get();
    if (!predator || !view || !view->isActiveAndEnabled()) return;
    const pe::Platform& platform = world().platform();
    pe::Vec3 p =
        view->WorldToScreenPoint(predator->position(), platform.screenWidth(), platform.screenHeight());
    // Behind the camera the projection mirrors; turning it round points the arrow the right way.
    if (p.z < 0) p = -p;
    const float angle = std::atan2(p.y, p.x) - ang;
    const pe::Quat goal = glm::angleAxis(angle, pe::Vec3(0, 0, 1));
    // Covers a tenth of the remaining turn each frame, so the pointer eases in.
    object().SetLocalRotation(glm::slerp(object().localRotation(), goal, 0.1f));
    if (pe::Object* icon = Ticone.Get()) icon->SetRotation(pe::kIdentityRotation);
}
