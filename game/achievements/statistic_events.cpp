/*
 * Adds shots, hits, weapon use and skins to counters in the preference store, and passes weapon
 * use, misses and skins to the mission score when there is one. A small adapter forwards the
 * HuntStatistics calls to the static functions, so callers that know only that interface reach the
 * same counters.
 */
#include "game/achievements/statistic_events.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "game/core/hunt_menu.h"
#include "game/core/hunt_statistics.h"
#include "game/core/hunted_animal.h"
#include "game/core/mission_scoring.h"

namespace {
void Add(const std::string& key, int32_t amount) {
    pe::PreferenceStore& prefs = pe::Prefs::Main();
    prefs.SetInt(key, prefs.GetInt(key) + amount);
}

// The statistics as the firearms see them.
class StatisticsReports final : public HuntStatistics {
  public:
    void OnChooteWeapon(int32_t weaponIndex) const override { StatisticEvents::OnChooteWeapon(weaponIndex); }
    void OnShot() const override { StatisticEvents::OnShot(); }
    void OnHit() const override { StatisticEvents::OnHit(); }
    void Miss() const override { StatisticEvents::Miss(); }
    void SetSkins(HuntedAnimal& animal) const override { StatisticEvents::SetSkins(animal); }
};
// Holds no state, so one constant object is enough; the instance below starts out pointing at it.
const StatisticsReports kStatisticsReports;
}  // namespace

WorldStatic<const HuntStatistics*> HuntStatistics::instance{&kStatisticsReports};

void StatisticEvents::OnChooteWeapon(int32_t weaponIndex) {
    // The bare number serves as both scoring id and counter name: weapon 2 uses "2".
    const std::string key = std::to_string(weaponIndex);
    if (MissionScoring::Instance) MissionScoring::Instance->Scoring(key, 1);
    Add(key, 1);
}

void StatisticEvents::OnShot() { Add("shot", 1); }

void StatisticEvents::OnHit() { Add("onhit", 1); }

void StatisticEvents::Miss() {
    // A miss is passed on with -10 and leaves no stored counter.
    if (MissionScoring::Instance) MissionScoring::Instance->Scoring("miss", -10);
}

void StatisticEvents::SetSkins(HuntedAnimal& animal) {
    MissionScoring* logics = MissionScoring::Instance.Get();
    if (!logics) return;  // a rifle hunt keeps no mission score
    const std::string& name = animal.object().name;
    logics->Scoring("skin", 1);
    logics->Scoring("skin" + name, 1);
    if (animal.trophy) {
        if (HuntMenu::Instance) {
            HuntMenu::Instance->trophySetPrefs = animal.trophySetting.SetPrefs;
            HuntMenu::Instance->trophyKey = animal.trophySetting.key;
        }
        logics->Scoring("trophy", 1);
    }
    // The stored counter has a capital, "SkinWolf", where the scoring id is "skinWolf".
    Add("Skin" + name, 1);
    Add("AllSkin", 1);
}
