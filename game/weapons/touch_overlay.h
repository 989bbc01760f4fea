#pragma once
// Whether the hunt's touch controls are shown. On a phone they always are. On a desktop window the keys,
// the mouse and a gamepad play, so the sticks and buttons stay out of the view (invisible, taking no
// pointer) until a finger touches the screen, or the player switches them on (the setting
// "touchControls" = 1). Sits on the layer that holds the touch widgets, beside its fading group.
#include "engine/core/component.h"
#include "game/core/state/world_static.h"

class TouchOverlay : public pe::Component {
  public:
    static constexpr const char* kSettingKey = "touchControls";
    // A touch has arrived in this run: from then on the touch controls show.
    static inline WorldStatic<bool> touchSeen;

    // Shown now (the decision of this frame).
    bool shown() const { return shown_; }
    // The decision for the world's platform and input as they are.
    bool Wanted();

    void OnStart() override { Apply(); }
    void OnUpdate() override { Apply(); }

  private:
    void Apply();
    bool shown_ = true;
};
