#pragma once
// The relay on an animal's model for its animation events: footsteps and the attack roar reach the
// animal's behaviour.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/hunted_animal.h"

class StepSound : public pe::Component {
  public:
    pe::Ref<HuntedAnimal> animal;

    StepSound();
    void OnStepSound();
    void OnAttackSound();

    std::string TypeName() const override { return "StepSound"; }
};
