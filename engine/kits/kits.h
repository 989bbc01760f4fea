#pragma once
// The kits: first-person movement, on-screen markers with an off-screen arrow, camera shake, foot placement
// and the arrow projectile. Particle effects are the renderer's ParticleSystem (engine/render/particles.h).
#include "engine/kits/camera_shake.h"
#include "engine/kits/first_person_controller.h"
#include "engine/kits/foot_placement.h"
#include "engine/kits/projectile.h"
#include "engine/kits/screen_marker.h"
