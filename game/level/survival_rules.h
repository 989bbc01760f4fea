#pragma once
// A zombie level's rules as the level data gives them: the way to win, its number and the gold paid, and
// the most zombies that may be about at once.
#include <cstdint>

struct SurvivalRules {
    // Whether the level data gave the record any rules (a hunting mission has none).
    bool present = false;
    int32_t mode = 0;        // VnGameLogic::TypeGame
    int32_t parameter = 0;   // seconds to survive, or zombies to kill
    int32_t reward = 0;      // gold paid on a win
    int32_t maxEnemies = 0;  // zombies alive at once
};
