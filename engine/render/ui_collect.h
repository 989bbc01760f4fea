#pragma once
// Reads the interface toolkit's layout results (its draw list and the immediate-mode commands) into the
// renderer's flat items. The only renderer file that knows the widget classes.
#include <vector>

#include "engine/core/world.h"
#include "engine/render/ui_draw.h"

namespace pe {

// Every visible widget of the world in draw order, then the immediate-mode commands, for a screen of
// `screenHeight` pixels. Nothing when the world has no interface service.
void CollectInterface(World& world, int screenHeight, std::vector<UiItem>& out);

}  // namespace pe
