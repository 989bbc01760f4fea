#pragma once
// Everything game code needs of physics: layers, colliders, rigid bodies, joints, ragdolls, the
// character motor and the physics world's queries.
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigidbody.h"
