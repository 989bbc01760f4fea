#pragma once
// A horizontal carousel that comes to rest with one item in its centre. The items are the active
// children of `content`, placed `spacing` apart from item 0 at the centre; the carousel moves the content.
// It takes drags, flicks and the wheel over its own widget itself; keys and buttons step it through
// Step and Choose. The content glides to rest by time, so it moves the same at any frame rate.
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/math.h"
#include "engine/ui/events.h"
#include "engine/ui/ui_element.h"

namespace pe {

class Widget;

class SnapCarousel : public Component, public PointerReceiver {
  public:
    Ref<Widget> content;
    float spacing = 320;        // design units between two item centres
    float glideSeconds = 0.1f;  // the glide's time constant: about 95% of the way after three of these
    // A drag released within `flickSeconds` that moved at least `flickDistance` design units goes on to the
    // next item in its direction, even when it would come to rest on the one it started from.
    float flickSeconds = 0.3f;
    float flickDistance = 40;
    // The centred item is drawn at full scale and opacity, the others (from one item away) at these; an
    // item's opacity needs a CanvasGroup on it.
    float otherScale = 0.7f;
    float otherAlpha = 0.55f;

    // While on, the carousel takes the keys too: the arrows (and a gamepad's pad and shoulders) step it and
    // Return (or the gamepad's A) raises onSubmit. Meant for the one carousel in front.
    bool takesKeys = false;
    SceneEvent<> onSubmit;

    // The item the carousel rests on, or glides to; raised on every change by the player (drag, flick,
    // wheel, Step, Choose), not by CentreOn.
    SceneEvent<int> onCentred;

    int count() const;
    // The item the carousel rests on or is gliding to (0 when it has none).
    int centred() const { return target_; }
    // Where the content is, in items: 0 with item 0 in the centre.
    float position() const { return position_; }
    bool moving() const { return dragging_ || position_ != static_cast<float>(target_); }

    // Glides `delta` items on, stopping at either end.
    void Step(int delta);
    // Glides to `index` (clamped) as the player's choice.
    void Choose(int index);
    // Shows `index` (clamped) without announcing it: the stored choice, when a screen opens.
    void CentreOn(int index, bool instantly = true);

    uint32_t pointerEvents() const override { return kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    void GoTo(int index);
    void Place();
    float PointerX(const PointerEvent& e) const;

    float position_ = 0;
    int target_ = 0;
    bool dragging_ = false;
    int dragPointer_ = 0;
    float dragStartPosition_ = 0;
    float dragStartX_ = 0;
};

}  // namespace pe
