#pragma once
// Animation: what game code and content include.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/clip.h"
