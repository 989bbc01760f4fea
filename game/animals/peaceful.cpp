/*
 * Drives a plant-eater by its state: each frame Master moves it, walking or running, and Flair
 * then looks for the player and may start a flight through Danger. Death stops both.
 */
#include "game/animals/peaceful.h"

#include "engine/nav/nav_agent.h"

VnPeaceful::VnPeaceful() {
    ExposeOperation("OnEscape", [this](std::string_view) { Flee(); });
}

void VnPeaceful::OnStart() {
    FindPlayer();
    FirstFrame();
    Init();
}

void VnPeaceful::OnUpdate() {
    if (state == State::Death) return;
    Master();
    Flair();
}

void VnPeaceful::Master() {
    if (state == State::Normal) Walk();
    if (state == State::Escape) Escape();
}

void VnPeaceful::Flair() {
    if (PlayerInSight(PlayerSqrDistance())) Danger();
}

void VnPeaceful::Danger() {
    if (state == State::Death) return;
    // An animal already fleeing keeps its state, so repeated sightings only make sure the agent is
    // on.
    if (state == State::Normal || state == State::Damage) state = State::Escape;
    if (agent) agent->SetEnabled(true);
}
