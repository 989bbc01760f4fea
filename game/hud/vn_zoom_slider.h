#pragma once
// The magnification buttons: one per magnification step of the weapon in hand, with a marker that slides
// to the selected one. A click selects the step on the weapon through the touch controller. The marker and
// the buttons share a parent and anchors, so the marker moves in their local positions.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/zoom_steps.h"

namespace pe {
class Button;
class Label;
class Object;
}  // namespace pe

class VnZoomSlider : public ZoomSteps {
  public:
    // Design units a frame.
    static constexpr float kSliderStep = 7.5f;
    // Share of the way the texts' colours go each frame.
    static constexpr float kTextBlend = 0.1f;

    pe::Ref<pe::Object> Slider;                   // the marker
    std::vector<pe::Ref<pe::Button>> zoomButton;  // one per magnification step
    std::vector<pe::Ref<pe::Label>> zoomText;     // the buttons' texts, filled on the first frame
    int32_t zoomList = 0;                         // the selected step
    pe::Ref<pe::Object> target;                   // where the marker goes
    std::vector<int32_t> count;                   // by weapon number: its magnification steps

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    // Selects step `i`: the marker goes to its button and the weapon takes that magnification.
    void Swich(int32_t i);
    // One step up (plus > 0) or down, within the steps of the weapon in hand; at either end nothing changes.
    void ZoomDelta(int32_t plus) override;
    // Shows the buttons of weapon `index`'s steps and hides the others.
    void ShowZoomButton(int32_t index);

    std::string TypeName() const override { return "VnZoomSlider"; }

  private:
    int32_t StepsOf(int32_t weapon) const;
    int32_t weapon_ = 0;  // the weapon whose steps are shown
};
