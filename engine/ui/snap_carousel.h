#pragma once
// A carousel that comes to rest with one item in its centre. The items are the active children of
// `content`, `spacing` apart along the carousel's axis; the carousel moves the content. With the content at
// `origin` item 0 is centred, with the content one spacing further back item 1, and so on.
// It takes drags, flicks and the wheel over its own widget itself; keys and buttons step it through
// Step and Choose. The content glides to rest by time, so it moves the same at any frame rate, and every
// position has a nearest item: a carousel never stops between two.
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
    float origin = 0;           // the content's position along the axis with item 0 in the centre
    bool vertical = false;      // the items run downwards instead of to the right
    float glideSeconds = 0.1f;  // the glide's time constant: about 95% of the way after three of these
    // Pages: every item is as wide (or, vertically, as high) as the carousel's own rectangle, whole design
    // units, and the row of them is centred on the content, which is made that long. Laid out again
    // whenever the rectangle's size changes.
    bool pagesFromView = false;
    // A drag released in less than `flickSeconds` that moved more than `flickDistance` design units and
    // less than one spacing goes to the item after (or before) the one it started from; any other drag
    // comes to rest on the nearest item.
    float flickSeconds = 0.3f;
    float flickDistance = 40;
    // The centred item is drawn at `centredScale` and `centredAlpha`, the others (from one item away) at
    // the other pair; an item's opacity needs a CanvasGroup on it.
    float centredScale = 1;
    float centredAlpha = 1;
    float otherScale = 0.7f;
    float otherAlpha = 0.55f;

    // While on, the carousel takes the keys too: the arrows along its axis (and a gamepad's pad and
    // shoulders) step it and Return (or the gamepad's A) raises onSubmit. Meant for the one carousel in
    // front.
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
    // The item closest to where the content is now; of two as close, the lower.
    int nearest() const;
    // The content's position along the axis that centres `index`.
    float ContentPositionOf(int index) const;
    bool dragging() const { return dragging_; }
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

  protected:
    // A carousel that acts on the player's choice itself hears it here, before onCentred's listeners.
    virtual void OnItemCentred(int index) { (void)index; }

  private:
    void GoTo(int index);
    void AnnounceIfMovedFrom(int before);
    void LayOutPages();
    void Place();
    float PointerAlong(const PointerEvent& e) const;
    float sign() const { return vertical ? -1.0f : 1.0f; }

    float position_ = 0;
    int target_ = 0;
    bool dragging_ = false;
    int dragPointer_ = 0;
    int dragStartTarget_ = 0;
    float dragStartPosition_ = 0;
    float dragStartAlong_ = 0;
    float laidOutFor_ = -1;  // the rectangle's length the pages were last laid out for
    int laidOutPages_ = -1;  // and their number
};

}  // namespace pe
