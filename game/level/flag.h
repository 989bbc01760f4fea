#pragma once
// Marks the child of a mission goal row that holds the completion image.
#include "engine/core/component.h"

class flag : public pe::Component {};
