#include "game/animals/strike_arrow.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/ui/canvas.h"
#include "game/animals/zombie_control.h"

void ZombieStrikeArrow::OnEnable() { ZombieControl::strikeFrom.Add(this, &ZombieStrikeArrow::Struck); }

void ZombieStrikeArrow::OnDisable() { ZombieControl::strikeFrom.Remove(this, &ZombieStrikeArrow::Struck); }

void ZombieStrikeArrow::Struck(pe::Vec3 from) {
    pe::Object* who = player.Get();
    if (!who) return;
    const pe::Vec3 ahead = who->forward();
    const pe::Vec3 towards = from - who->position();
    // Bearing in the ground plane, clockwise seen from above (right of ahead is positive).
    const float a = std::atan2(ahead.x, ahead.z);
    const float b = std::atan2(towards.x, towards.z);
    float bearing = (b - a) / pe::kDegToRad;
    while (bearing > 180) bearing -= 360;
    while (bearing < -180) bearing += 360;
    lastBearingDegrees = bearing;
    // On screen a clockwise bearing turns the arrow clockwise, which is negative about the view's axis.
    if (pe::Object* p = pointer.Get())
        p->SetLocalRotation(glm::angleAxis(-bearing * pe::kDegToRad, pe::Vec3(0, 0, 1)));
    if (group) group->alpha = 1;
}

void ZombieStrikeArrow::OnUpdate() {
    if (group && group->alpha > 0)
        group->alpha = pe::MoveTowards(group->alpha, 0, time().deltaTime / fadeSeconds);
}
