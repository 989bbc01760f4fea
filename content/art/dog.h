#pragma once
// The tracking dog's motions: it walks at the hunter's heel, trots when it leads, stands and points with a
// raised forepaw and a straight tail at the animal it found, and barks.
#include <memory>

#include "engine/anim/animator_controller.h"

namespace art {

// States "Idle", "Walk", "Trot" (chosen by the float "Speed", metres per second), "Point" (held while the
// bool "Attack" is true) and "Bark" (the trigger "Bark", once, back to where it was); the bools "Normal"
// and "Search" are the dog's other states, which the gait already shows. Each call makes a new controller.
std::shared_ptr<pe::AnimatorController> DogController();

}  // namespace art
