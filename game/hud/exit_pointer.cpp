/*
 * Shows the marker on enable and hides it on disable.
 */
#include "game/hud/exit_pointer.h"

#include "engine/kits/screen_marker.h"

void ExitPointer::OnEnable() {
    if (auto* m = marker.Get()) m->Show();
}

void ExitPointer::OnDisable() {
    if (auto* m = marker.Get()) m->Hide();
}
