#include "game/menus/play_hiding.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/menus/n_game_menu.h"

bool HuntInPlay() {
    if (VnWeaponEventAggregator::state != WeaponHubState::normal) return false;
    // A scene without an in-game menu (a test range, a menu scene) is always in play.
    const HuntMenu* menu = HuntMenu::Instance.get().Get();
    return !menu || menu->State() == NGameMenuState::Normal;
}

void PlayStateListener::OnEnable() {
    VnWeaponEventAggregator::stateEvent.get().Add(this, &PlayStateListener::OnWeaponState);
    NGameMenu::NEvent.get().Add(this, &PlayStateListener::OnMenuState);
    // While switched off the part heard nothing; what holds now decides.
    Apply(HuntInPlay());
}

void PlayStateListener::OnDisable() {
    VnWeaponEventAggregator::stateEvent.get().Remove(this, &PlayStateListener::OnWeaponState);
    NGameMenu::NEvent.get().Remove(this, &PlayStateListener::OnMenuState);
}

// The scene's menu and hub may wake after this part; by the first frame every one of them is there.
void PlayStateListener::OnStart() { Apply(HuntInPlay()); }

void PlayStateListener::OnWeaponState(WeaponHubState) { Apply(HuntInPlay()); }
void PlayStateListener::OnMenuState(NGameMenuState) { Apply(HuntInPlay()); }

void DisabledObjectInterface::Apply(bool inPlay) {
    if (pe::Component* target = enabled.Get(); target && target->enabled() != inPlay)
        target->SetEnabled(inPlay);
}

void DisabledInterface::Apply(bool inPlay) {
    if (!G) G = object().GetComponent<pe::CanvasGroup>();
    if (!PE_REQUIRE(G, "DisabledInterface: no fading group to show or hide")) return;
    G->alpha = inPlay ? 1.0f : 0.0f;
}

void EnabDisab::OnEnable() { Show(false); }
void EnabDisab::OnDisable() { Show(true); }

void EnabDisab::Show(bool shown) {
    for (const pe::Ref<pe::Object>& o : objects)
        if (pe::Object* target = o.Get()) target->SetActive(shown);
}
