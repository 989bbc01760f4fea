#pragma once
// An information panel opened and closed by a button: it fades in while open, and any key or touch closes
// it again.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Button;
class CanvasGroup;
class Widget;
}  // namespace pe

class HeadInfo : public pe::Component {
  public:
    // Alpha change per frame of the panel's fades.
    static constexpr float kFadeStep = 0.1f;

    pe::Ref<pe::Widget> infoTransform;
    pe::Ref<pe::CanvasGroup> infoCanvasGroup;
    float scaleX = 0;  // carries no behaviour
    float wightX = 0;  // the panel's width, taken on the first frame
    bool OnInfo = false;
    pe::Ref<pe::Button> infoButton;

    void OnStart() override;
    void OnUpdate() override;
    void OnInfoButton_Click() { OnInfo = !OnInfo; }
};
