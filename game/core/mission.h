#pragma once
// A mission's goals. Scoring matches goals by key; the mission panels read fixed slots (species goals
// first, the head-shot goal in slot 8, the no-miss goal in slot 9, the weapon goals in slots 11 to 15).
#include <cstdint>
#include <string>
#include <vector>

struct Task {
    // What is counted: a species key, "miss", "skin", "skin" + an animal's name, "trophy", or the decimal
    // text of a weapon index.
    std::string key;
    int32_t count = 0;              // amount required; 0: the slot is not used in this mission
    int32_t value = 0;              // progress of the running mission
    bool done = false;              // value has reached count
    int32_t additionallyStars = 0;  // extra stars when this goal is done
    bool additionally = false;      // optional: not needed to complete the mission
    bool toggleType = false;        // shown as a flag only, without "value/count"
};

struct Mission {
    std::vector<Task> task;
};

// The fixed slots of the mission panels.
inline constexpr int kHeadshotTaskSlot = 8;
inline constexpr int kMissTaskSlot = 9;
inline constexpr int kFirstWeaponTaskSlot = 11;
inline constexpr int kWeaponTaskSlots = 5;
