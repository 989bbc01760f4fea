#include "game/hud/vn_zoom_slider.h"

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/gun_holder.h"
#include "game/core/vn_game_setting.h"

void VnZoomSlider::OnEnable() {
    VnWeaponEventAggregator::chooseWeaponEvent.Add(this, &VnZoomSlider::ShowZoomButton);
    // A weapon taken while the buttons were switched off is the one they show.
    if (VnWeaponEventAggregator::weaponInHand != weapon_)
        ShowZoomButton(VnWeaponEventAggregator::weaponInHand);
}

void VnZoomSlider::OnDisable() {
    VnWeaponEventAggregator::chooseWeaponEvent.Remove(this, &VnZoomSlider::ShowZoomButton);
}

void VnZoomSlider::OnStart() {
    for (std::size_t i = 0; i < zoomButton.size(); ++i) {
        pe::Button* button = zoomButton[i].Get();
        if (!button) continue;
        // The button's index is bound to the click and arrives as Swich's argument.
        button->onClick.Add(this, &VnZoomSlider::Swich, static_cast<int32_t>(i));
        // OnUpdate matches texts to steps by position, so each button needs a label on a direct
        // child to keep the two lists aligned. The first such child is taken.
        for (pe::Object* child : button->object().children())
            if (auto* text = child->GetComponent<pe::Label>()) {
                zoomText.emplace_back(text);
                break;
            }
    }
    Swich(0);
}

int32_t VnZoomSlider::StepsOf(int32_t weapon) const {
    // A weapon without an entry has 0 steps, which hides all its buttons.
    if (weapon < 0 || weapon >= static_cast<int32_t>(count.size())) return 0;
    return count[static_cast<std::size_t>(weapon)];
}

void VnZoomSlider::Swich(int32_t i) {
    zoomList = i;
    target.Reset();
    if (i >= 0 && i < static_cast<int32_t>(zoomButton.size()))
        if (pe::Button* button = zoomButton[static_cast<std::size_t>(i)].Get())
            target.Reset(&button->object());
    if (GunHolder* holder = GunHolder::TouchControlled.Get()) holder->ZoomAdjust(i);
}

void VnZoomSlider::ZoomDelta(int32_t plus) {
    if (plus > 0) {
        if (zoomList < StepsOf(weapon_) - 1) Swich(zoomList + 1);
    } else if (zoomList > 0) {
        Swich(zoomList - 1);
    }
}

void VnZoomSlider::ShowZoomButton(int32_t index) {
    weapon_ = index;
    const int32_t steps = StepsOf(index);
    for (std::size_t i = 0; i < zoomButton.size(); ++i)
        if (pe::Button* button = zoomButton[i].Get())
            button->object().SetActive(static_cast<int32_t>(i) < steps);
    // A weapon without magnifications (the bow) shows no marker either.
    if (pe::Object* marker = Slider.Get()) marker->SetActive(steps > 0);
    // A new weapon starts at its first magnification (the weapon itself starts there too); a selection
    // left on a hidden button would point the marker at nothing and let the steps run past the weapon's.
    if (steps > 0) Swich(0);
}

void VnZoomSlider::OnUpdate() {
    pe::Object* marker = Slider.Get();
    pe::Object* goal = target.Get();
    if (marker && goal)
        marker->SetLocalPosition(
            pe::MoveTowards(marker->localPosition(), goal->localPosition(), kSliderStep));
    for (std::size_t i = 0; i < zoomText.size(); ++i)
        if (pe::Label* text = zoomText[i].Get()) {
            const pe::Color want = static_cast<int32_t>(i) == zoomList ? pe::Color(0, 0, 0, 1) : pe::Color(1);
            // Each frame covers a tenth of what is left: a difference of 1 becomes 0.9, then 0.81,
            // so the change starts fast and slows down.
            text->color = pe::LerpColor(text->color, want, kTextBlend);
        }
}
