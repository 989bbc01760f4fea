#pragma once
// Diplodocus: the long-necked giant; slow, and it lumbers away from danger.
#include "game/animals/peaceful.h"

class Diplodocus : public VnPeaceful {};
