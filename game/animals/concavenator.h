#pragma once
// Concavenator: the mid-sized hunter with a hump over its hips.
#include "game/animals/predator.h"

class Concavenator : public VnPredator {};
