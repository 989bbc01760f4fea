#pragma once
// The player's progress, process-wide. Every setter assigns the field, writes the preference store, and
// then raises the setting's change notification; the notifications carry no value (listeners re-read).
#include <cstdint>
#include <string>

#include "engine/core/signal.h"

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
    // Drops every field to its initial value without touching the store (a fresh process).
    static void ResetFields();  // also State

    // --- change notifications
    static inline ChangeGameSettingsEvent MoneyChanged;
    static inline ChangeGameSettingsEvent ExpirienceChanged;
    static inline ChangeGameSettingsEvent MoneyLevelChanged;
    static inline ChangeGameSettingsEvent ExpirienceLevelChanged;
    static inline ChangeGameSettingsEvent GunChanged;
    static inline ChangeGameSettingsEvent BagChanged;
    static inline ChangeGameSettingsEvent MapChanged;
    static inline ChangeGameSettingsEvent ThisChanged;
    static inline ChangeGameSettingsEvent OpenChanged;
    static inline ChangeGameSettingsEvent OpenMap;
    static inline ChangeGameSettingsEvent InfinityEnergyChanged;

    // The screen the menus should open on after a hunt (a menu state value; the win screen stores 6). Not
    // stored: it lives for the run.
    static inline int32_t State = 0;

    // --- fields
    static inline int32_t money = 0;
    static inline int32_t expirience = 0;
    static inline int32_t moneyLevel = 0;
    static inline int32_t expirienceLevel = 0;
    static inline int32_t gun = 0;
    static inline int32_t bag = 0;
    static inline int32_t map = 0;
    static inline int32_t thisLevel = 0;
    static inline int32_t openLevel = 0;
    static inline bool tutorialComplite = false;
    static inline bool infinityEnergy = false;
    static inline int32_t type = 0;
    static inline int32_t parameter = 0;
    static inline int32_t winMoney = 0;
};
