/*
 * Animates a label's trailing dots, an image's turn and fill, and a plain turning object. Each
 * OnStart looks up the pieces, and each OnUpdate moves its effect on by the time passed, scaled
 * for the label and unscaled for the spinners.
 */
#include "game/menus/loading_widgets.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

void NULoadingLabel::OnStart() {
    if (!text) text = object().GetComponent<pe::Label>();
    // Starting at Interval lets the first dot appear as soon as game time moves, without waiting a
    // whole step.
    timer = Interval;
}

void NULoadingLabel::OnUpdate() {
    pe::Label* label = text.Get();
    if (!PE_REQUIRE(label, "NULoadingLabel: no label to animate")) return;
    if (!label->enabled()) return;  // waiting for its translation
    if (timer <= Interval) {
        timer += time().deltaTime;
        return;
    }
    timer = 0;
    // The plain text is read again only while no dots show, so dots never get into original_value;
    // a text set during the other steps is overwritten.
    if (dots == 0) original_value = label->text;
    // A fractional MaxDots must not let the dots grow without end.
    if (static_cast<float>(dots) < MaxDots)
        ++dots;
    else
        dots = 0;
    label->text = original_value + std::string(static_cast<std::size_t>(dots), '.');
}

void NURotator::OnStart() {
    rt = object().GetComponent<pe::Widget>();
    irt = object().GetComponent<pe::Image>();
}

void NURotator::OnUpdate() {
    const float dt = time().unscaledDeltaTime;
    object().Rotate(SpeedVector * dt);
    pe::Image* image = irt.Get();
    if (!image) return;  // a spinner without an image only turns
    if (value) {
        image->SetFillAmount(image->fillAmount() + speedFillUp * dt);
        value = image->fillAmount() < 1;
    } else {
        image->SetFillAmount(image->fillAmount() - speedFillDown * dt);
        if (image->fillAmount() <= 0) value = true;
    }
}

void LoadingIndicator::OnStart() { tform = &object(); }

void LoadingIndicator::OnUpdate() {
    if (tform) tform->Rotate({0, 0, speed * time().unscaledDeltaTime});
}
