/*
 * Gives each fixed carousel its row positions, glide time and look through constructors, where a
 * derived class overwrites what FixedCarousel set. The overrides add a click when an item is
 * centred and, for locations, a background picture.
 */
#include "game/shop/fixed_carousels.h"

#include "engine/core/object.h"
#include "engine/ui/widget.h"
#include "game/core/sounds.h"
#include "game/core/vn_game_setting.h"

namespace {

void Click() {
    if (Sounds* sounds = Sounds::Current.Get()) sounds->Play("click", 1);
}

}  // namespace

FixedCarousel::FixedCarousel() {
    spacing = 400;
    otherScale = 0.5f;
    // The centred item a shade from opaque, the others a little over half.
    centredAlpha = 0.9955f;
    otherAlpha = 0.5545f;
}

void FixedCarousel::OnEnable() {
    // Only the height is forced; the row keeps its x.
    if (pe::Widget* c = content.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, offsetY});
    SnapCarousel::OnEnable();
}

void FixedCarousel::OnItemCentred(int) { Click(); }

VnScrollWeaponControll::VnScrollWeaponControll() { origin = 1000; }

VnScrollControll::VnScrollControll() {
    origin = 1400;
    spacing = 300;
}

void VnScrollControll::OnEnable() {
    FixedCarousel::OnEnable();
    // Shows the stored location's picture on enabling, without waiting for an item to be centred.
    ShowPicture(VnGameSetting::Map());
}

void VnScrollControll::OnItemCentred(int index) {
    FixedCarousel::OnItemCentred(index);
    ShowPicture(index);
}

void VnScrollControll::ShowPicture(int32_t location) {
    pe::Image* image = background.Get();
    if (!image || location < 0 || static_cast<std::size_t>(location) >= locSprite.size()) return;
    if (locSprite[static_cast<std::size_t>(location)])
        image->sprite = locSprite[static_cast<std::size_t>(location)];
}

VnScrollHeadControll::VnScrollHeadControll() {
    origin = 1000;
    // Divides the inherited time, so it follows any change of the base value.
    glideSeconds /= 3;
    centredAlpha = 0.9925f;
    otherAlpha = 0.2575f;
}

void VnScrollHeadControll::OnItemCentred(int item) {
    // Centring the head already announced stays silent, as does head 0 at first, since index
    // starts at 0.
    if (item == index) return;
    index = item;
    Click();
}

VnScrollMissionControll::VnScrollMissionControll() {
    origin = -600;
    spacing = 300;
}
