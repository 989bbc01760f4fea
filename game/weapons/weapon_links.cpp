/*
 * Passes shots on from the weapon code to animals, achievements and statistics. Hits arrive as
 * physics results: the struck object is looked up, then the component on it that reacts, and if
 * either is absent the call ends quietly. Achievement calls check for a live controller first,
 * while the statistics calls go straight to static functions.
 */
#include "game/weapons/weapon_links.h"

#include <string>

#include "engine/core/object.h"
#include "game/achievements/achivements_controll.h"
#include "game/achievements/statistic_events.h"
#include "game/animals/animal_trigger.h"
#include "game/animals/hit_zone.h"

namespace weapon_links {

bool CarriesHitZone(const pe::Object* object) { return object && object->GetComponent<VnHitZone>(); }

void DeliverHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet, float damage) {
    pe::Object* struck = hit.object();
    if (!struck) return;
    if (auto* zone = struck->GetComponent<VnHitZone>()) zone->OnHit(hit, direction, bullet, damage);
}

// The list is not thinned out: a trigger reached by two entries of hits gets OnShot twice.
void AlarmAnimals(const std::vector<pe::RaycastHit>& hits) {
    for (const pe::RaycastHit& h : hits)
        if (pe::Object* o = h.object())
            if (auto* trigger = o->GetComponent<VnAnimalTrigger>()) trigger->OnShot();
}

void Achievement(std::string_view id, int amount) {
    if (auto* a = AchivementsControll::instance.Get()) a->Event(std::string(id), static_cast<float>(amount));
}

void ClearAchievement(std::string_view id) {
    if (auto* a = AchivementsControll::instance.Get()) a->CleraAchivement(std::string(id));
}

void StatisticShot() { StatisticEvents::OnShot(); }
void StatisticHit() { StatisticEvents::OnHit(); }
void StatisticMiss() { StatisticEvents::Miss(); }
void StatisticChooseWeapon(int32_t weaponIndex) { StatisticEvents::OnChooteWeapon(weaponIndex); }

}  // namespace weapon_links
