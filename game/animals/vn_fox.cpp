/*
 * Moves the fox by its state; a bolt without a goal picks one and directs the agent there before
 * fleeing.
 */
#include "game/animals/vn_fox.h"

VnFox::VnFox() {
    ExposeOperation("DeerDeath", [this](std::string_view) { DeerDeath(); });
}

void VnFox::Master() {
    if (state == State::Normal) Walk();
    if (state == State::Escape) Bolt();
}

void VnFox::Bolt() {
    if (target.Empty()) {
        ChooseRandomPoint();
        if (!target.Empty()) SetAgentPosition(target.Position());
    }
    Escape();
}
