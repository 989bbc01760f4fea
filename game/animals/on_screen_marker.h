#pragma once
// The on-screen marker of an animal: the marker kit (an icon over it while in view, an arrow at the
// screen's edge while not), switched off while hidden so that the interface pass does not visit a herd's
// markers, which wait hidden until their animals die.
#include "engine/kits/screen_marker.h"

class OnScreenMarker : public pe::ScreenMarker {
  public:
    void Show() {
        pe::ScreenMarker::Show();
        SetEnabled(true);
    }
    void Hide() {
        pe::ScreenMarker::Hide();
        SetEnabled(false);
    }
    bool visible() const { return isShown(); }
};
