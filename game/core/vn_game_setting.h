#pragma once
// The player's progress, process-wide. Every setter assigns the field, writes the preference store, and
// then raises the setting's change notification; the notifications carry no value (listeners re-read).
#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

using ChangeGameSettingsEvent = pe::Signal<>;

class VnGameSetting {
  public:
    // --- properties (fields only; no store access)
    static int32_t Money() { return money; }
    static int32_t Expirience() { return expirience; }
    static int32_t MoneyLevel() { return moneyLevel; }
    static int32_t ExpirienceLevel() { return expirienceLevel; }
    static int32_t Gun() { return gun; }
    static int32_t Bag() { return bag; }
    static int32_t Map() { return map; }
    static int32_t ThisLevel() { return thisLevel; }
    static int32_t OpenLevel() { return openLevel; }
    static bool TutorialComplite() { return tutorialComplite; }
    static bool InfinityEnergy() { return infinityEnergy; }
    static int32_t Type() { return type; }
    static int32_t Parameter() { return parameter; }
    static int32_t WinMoney() { return winMoney; }

    // --- setters
    static void SetMoney(int32_t value);
    static void SetExpirience(int32_t value);
    static void SetMoneyLevel(int32_t value);
    static void SetExpirienceLevel(int32_t value);
    static void SetGun(int32_t value);
    static void SetBag(int32_t value);
    static void SetMap(int32_t value);
    static void SetThisLevel(int32_t value);
    static void SetOpenLevel(int32_t value);
    static void Tutorial(bool value);
    static void SetInfinityEnergy(bool value);
    static void SetTypeLevel(int32_t value);
    static void SetParameterLevel(int32_t value);
    static void SetWinMonyLevel(int32_t value);

    // --- unlock marks and stars (straight to the store)
    static void SetBuyWeaponst(const std::string& key, const std::string& value);
    static void SetBuyBags(const std::string& key, const std::string& value);
    static void SetBuyMap(const std::string& key, const std::string& value);
    static std::string GetBuyWeaponst(const std::string& key);
    static std::string GetBuyMap(const std::string& key);
    static void SetStars(const std::string& key, int32_t value);
    static int32_t GetStars(const std::string& key);
    static void SetStarsName(const std::string& key);
    static std::string GetStarsName();

    // Reloads every field from the store (defaults for missing keys).
    static void ReadPrefs();

    // --- change notifications
    static inline WorldStatic<ChangeGameSettingsEvent> MoneyChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> ExpirienceChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> MoneyLevelChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> ExpirienceLevelChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> GunChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> BagChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> MapChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> ThisChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> OpenChanged;
    static inline WorldStatic<ChangeGameSettingsEvent> OpenMap;
    static inline WorldStatic<ChangeGameSettingsEvent> InfinityEnergyChanged;

    // The screen the menus should open on after a hunt (a menu state value; the win screen stores 6). Not
    // stored: it lives for the run.
    static inline WorldStatic<int32_t> State{0};

    // --- fields
    static inline WorldStatic<int32_t> money{0};
    static inline WorldStatic<int32_t> expirience{0};
    static inline WorldStatic<int32_t> moneyLevel{0};
    static inline WorldStatic<int32_t> expirienceLevel{0};
    static inline WorldStatic<int32_t> gun{0};
    static inline WorldStatic<int32_t> bag{0};
    static inline WorldStatic<int32_t> map{0};
    static inline WorldStatic<int32_t> thisLevel{0};
    static inline WorldStatic<int32_t> openLevel{0};
    static inline WorldStatic<bool> tutorialComplite{false};
    static inline WorldStatic<bool> infinityEnergy{false};
    static inline WorldStatic<int32_t> type{0};
    static inline WorldStatic<int32_t> parameter{0};
    static inline WorldStatic<int32_t> winMoney{0};
};
