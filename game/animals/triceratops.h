#pragma once
// Triceratops: the horned, frilled plant-eater.
#include "game/animals/peaceful.h"

class Triceratops : public VnPeaceful {};
