#pragma once
#include "game/core/state/world_static.h"
namespace pe {
class Platform;
}

// Whether the game wants the mouse captured. Setting the flag stores it and unlocks the platform cursor;
// the hunt's look controls capture the pointer again while they need it.
class MouseLock {
  public:
    static bool MouseLocked() { return mouseLocked_; }
    static void SetMouseLocked(bool locked);
    // The platform whose cursor is unlocked; installed by the application.
    static void Bind(pe::Platform* platform) { platform_ = platform; }

  private:
    static inline WorldStatic<bool> mouseLocked_{false};
    static inline WorldStatic<pe::Platform*> platform_{nullptr};
};
