/*
 * Exposes two named operations and passes each to the linked animal, doing nothing while `animal`
 * is empty.
 */
#include "game/weapons/step_sound.h"

StepSound::StepSound() {
    ExposeOperation("OnStepSound", [this](std::string_view) { OnStepSound(); });
    ExposeOperation("OnAttackSound", [this](std::string_view) { OnAttackSound(); });
}

void StepSound::OnStepSound() {
    if (animal) animal->StepSound();
}

void StepSound::OnAttackSound() {
    if (animal) animal->AttackSound();
}
