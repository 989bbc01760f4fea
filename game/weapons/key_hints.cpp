/*
 * Decides each frame whether the help line shows and which wording it carries. The shot event only
 * sets a flag, which OnUpdate reads to hide the label. Nothing here clears that flag, so the line
 * stays hidden after the first shot.
 */
#include "game/weapons/key_hints.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/text_table.h"
#include "game/weapons/touch_overlay.h"

void KeyHints::OnEnable() { VnWeaponEventAggregator::weaponShotEvent.Add(this, &KeyHints::OnShot); }
void KeyHints::OnDisable() { VnWeaponEventAggregator::weaponShotEvent.Remove(this, &KeyHints::OnShot); }

void KeyHints::OnShot(bool) { shotFired_ = true; }

void KeyHints::OnUpdate() {
    pe::Label* text = label.Get();
    if (!text) return;
    const TouchOverlay* touch = overlay.Get();
    const bool shown = !shotFired_ && !(touch && touch->shown());
    if (text->object().activeSelf() != shown) text->object().SetActive(shown);
    if (!shown) return;
    bool pad = false;
    if (const auto* input = world().Service<pe::Input>())
        for (int i = 0; i < pe::kMaxGamepads && !pad; ++i) pad = input->GamepadConnected(i);
    const TextTable* table = TextTable::instance;
    if (!table || !table->IsLoaded()) return;  // the built-in English line stands until then
    // The key is chosen anew each frame while the line shows, so connecting or removing a gamepad
    // changes the wording.
    std::string line = table->GetString(pad ? kPadKey : kKeysKey);
    if (text->text != line) text->text = std::move(line);
}
