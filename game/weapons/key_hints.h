#pragma once
// The desktop player's key help: one line in the player's language naming the keys (or, with a gamepad
// connected, the pad's buttons), shown while the touch controls are not, until the first shot.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}
class TouchOverlay;

class KeyHints : public pe::Component {
  public:
    static constexpr const char* kKeysKey = "key_hints";
    static constexpr const char* kPadKey = "pad_hints";

    pe::Ref<pe::Label> label;
    pe::Ref<TouchOverlay> overlay;  // the touch controls: no key help while they show

    bool shotFired() const { return shotFired_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void OnShot(bool hit);
    bool shotFired_ = false;
};
