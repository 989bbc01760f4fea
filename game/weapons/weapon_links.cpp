/*
 * Passes the firearms' hits, alarms, achievements and shot counts on to other subsystems. Hits and
 * alarms look for the matching component on the struck collider's object and do nothing without
 * it. Achievements and statistics go through shared instances.
 */
#include "game/weapons/weapon_links.h"

#include <string>

#include "engine/core/object.h"
#include "game/core/achievement_events.h"
#include "game/core/hunt_statistics.h"
#include "game/core/shot_targets.h"

namespace weapon_links {

bool CarriesHitZone(const pe::Object* object) { return object && object->GetComponent<ShotTarget>(); }

void DeliverHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet, float damage) {
    pe::Object* struck = hit.object();
    if (!struck) return;
    if (auto* zone = struck->GetComponent<ShotTarget>()) zone->OnHit(hit, direction, bullet, damage);
}

// The hits are not filtered for duplicates: an object that two entries of the list resolve to gets
// OnShot twice.
void AlarmAnimals(const std::vector<pe::RaycastHit>& hits) {
    for (const pe::RaycastHit& h : hits)
        if (pe::Object* o = h.object())
            if (auto* trigger = o->GetComponent<ShotAlarm>()) trigger->OnShot();
}

void Achievement(std::string_view id, int amount) {
    // The amount travels as a float, and the id is copied into a string for the call.
    if (auto* a = AchievementEvents::instance.Get()) a->Event(std::string(id), static_cast<float>(amount));
}

void ClearAchievement(std::string_view id) {
    if (auto* a = AchievementEvents::instance.Get()) a->CleraAchivement(std::string(id));
}

void StatisticShot() { HuntStatistics::instance->OnShot(); }
void StatisticHit() { HuntStatistics::instance->OnHit(); }
void StatisticMiss() { HuntStatistics::instance->Miss(); }
void StatisticChooseWeapon(int32_t weaponIndex) { HuntStatistics::instance->OnChooteWeapon(weaponIndex); }

}  // namespace weapon_links
