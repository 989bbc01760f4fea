/*
 * Stores the requested lock, but frees and shows the cursor either way.
 */
#include "game/core/platform/mouse_lock.h"

#include "engine/core/platform.h"

void MouseLock::SetMouseLocked(bool locked) {
    mouseLocked_ = locked;
    if (platform_) {
        platform_->SetCursorLocked(false);
        platform_->SetCursorVisible(true);
    }
}
