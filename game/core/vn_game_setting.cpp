/*
 * Keeps the player's progress in two places: cached fields of the current world for quick reads,
 * and the preference store for lasting values. Setters of cached fields update both, and some then
 * raise a change event. Purchase marks and stars have no cached field and go straight to the store
 * by key. ReadPrefs fills the cache from the store, so each key there must match the one its
 * setter writes.
 */
#include "game/core/vn_game_setting.h"

#include "engine/core/prefs.h"
#include "game/core/prefs_helper.h"

namespace {
pe::PreferenceStore& Store() { return pe::Prefs::Main(); }

// Shared path of the integer setters. Field and store are both updated before the event, so a
// listener sees the new value in either. The value is stored as given, with no range check, and
// the event is raised even when it equals the old one. A null `changed` means the field has no
// event.
void SetIntField(WorldStatic<int32_t>& field, const char* key, int32_t value,
                 WorldStatic<ChangeGameSettingsEvent>* changed) {
    field = value;
    Store().SetInt(key, value);
    if (changed && changed->HasListeners()) changed->Raise();
}
}  // namespace

void VnGameSetting::SetMoney(int32_t v) { SetIntField(money, "money", v, &MoneyChanged); }
void VnGameSetting::SetExpirience(int32_t v) { SetIntField(expirience, "expirience", v, &ExpirienceChanged); }
void VnGameSetting::SetMoneyLevel(int32_t v) { SetIntField(moneyLevel, "moneyLevel", v, &MoneyLevelChanged); }
void VnGameSetting::SetExpirienceLevel(int32_t v) {
    SetIntField(expirienceLevel, "expirienceLevel", v, &ExpirienceLevelChanged);
}
void VnGameSetting::SetGun(int32_t v) { SetIntField(gun, "gun", v, &GunChanged); }
void VnGameSetting::SetBag(int32_t v) { SetIntField(bag, "bag", v, &BagChanged); }
void VnGameSetting::SetMap(int32_t v) { SetIntField(map, "map", v, &MapChanged); }
void VnGameSetting::SetThisLevel(int32_t v) { SetIntField(thisLevel, "thisLevel", v, &ThisChanged); }
void VnGameSetting::SetOpenLevel(int32_t v) { SetIntField(openLevel, "openLevel", v, &OpenChanged); }
// The store key differs from the field's name here and in the next setter; ReadPrefs uses the same
// "TypeLevel" and "ParameterLevel".
void VnGameSetting::SetTypeLevel(int32_t v) { SetIntField(type, "TypeLevel", v, nullptr); }
void VnGameSetting::SetParameterLevel(int32_t v) { SetIntField(parameter, "ParameterLevel", v, nullptr); }
void VnGameSetting::SetWinMonyLevel(int32_t v) { SetIntField(winMoney, "winMoney", v, nullptr); }

void VnGameSetting::Tutorial(bool value) {
    tutorialComplite = value;
    PrefsHelper::SetBool("tutorial", value);
}

void VnGameSetting::SetInfinityEnergy(bool value) {
    infinityEnergy = value;
    PrefsHelper::SetBool("infinityEnergy", value);
    if (InfinityEnergyChanged.HasListeners()) InfinityEnergyChanged.Raise();
}

// Writes the store alone. ShopCatalog::Owns reads the same store, so an item whose mark is `key`
// becomes owned once `value` is "unlock".
void VnGameSetting::SetBuyWeaponst(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void VnGameSetting::SetBuyBags(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
// Unlike the weapon and bag versions, this one raises an event, after the write so that listeners
// can already read the new mark.
void VnGameSetting::SetBuyMap(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    if (OpenMap.HasListeners()) OpenMap.Raise();
}
std::string VnGameSetting::GetBuyWeaponst(const std::string& key) { return Store().GetString(key); }
std::string VnGameSetting::GetBuyMap(const std::string& key) { return Store().GetString(key); }
void VnGameSetting::SetStars(const std::string& key, int32_t value) { Store().SetInt(key, value); }
// A mission with no saved result reads as 0 stars.
int32_t VnGameSetting::GetStars(const std::string& key) { return Store().GetInt(key, 0); }
// One fixed key holds the name, so each call replaces the previous one.
void VnGameSetting::SetStarsName(const std::string& key) { Store().SetString("namestars", key); }
std::string VnGameSetting::GetStarsName() { return Store().GetString("namestars"); }

// Raises no events, so a screen already showing these values is not told of the reload. Integers
// missing from the store become 0.
void VnGameSetting::ReadPrefs() {
    auto& s = Store();
    money = s.GetInt("money", 0);
    expirience = s.GetInt("expirience", 0);
    moneyLevel = s.GetInt("moneyLevel", 0);
    expirienceLevel = s.GetInt("expirienceLevel", 0);
    gun = s.GetInt("gun", 0);
    bag = s.GetInt("bag", 0);
    map = s.GetInt("map", 0);
    thisLevel = s.GetInt("thisLevel", 0);
    openLevel = s.GetInt("openLevel", 0);
    tutorialComplite = PrefsHelper::GetBool("tutorial");
    infinityEnergy = PrefsHelper::GetBool("infinityEnergy");
    type = s.GetInt("TypeLevel", 0);
    parameter = s.GetInt("ParameterLevel", 0);
    winMoney = s.GetInt("winMoney", 0);
}
