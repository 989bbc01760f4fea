/*
 * Puts the player under touch control and keeps the touch interface in step with the in-game menu.
 * OnStart finds the tagged player, switches its keyboard controller off and its touch controller
 * on, and fills the slider from the stored sensitivity. OnUpdate then shows or hides the interface
 * by the menu's state, and ChangeSensivity hands the slider's value to the player's sensitivity
 * component.
 */
#include "game/weapons/switch_controls.h"

#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/core/hunt_menu.h"
#include "game/weapons/cross_platform_auto_sensitivity.h"
#include "game/weapons/fps_input_controller.h"
#include "game/weapons/fps_input_mobile_controller.h"

void SwitchControls::DestroyKeyboard() {
    if (pe::Object* keys = Keyboard.Get()) {
        world().Destroy(*keys);
        // Emptying the reference makes the repeated calls from OnUpdate do nothing until another
        // object is assigned.
        Keyboard.Reset();
    }
}

void SwitchControls::OnCreate() {
    // The first one created keeps the place while it exists; later ones do not replace it.
    if (!Instance) Instance = this;
    DestroyKeyboard();
}

void SwitchControls::OnUpdate() {
    DestroyKeyboard();
    // The menu's screens (pause, results) lie under the touch interface: it steps aside while they show.
    pe::Object* gui = MobileGUI.Get();
    auto* group = gui ? gui->GetComponent<pe::CanvasGroup>() : nullptr;
    if (!PE_REQUIRE(group, "SwitchControls: no touch interface with a canvas group")) return;
    const HuntMenu* menu = HuntMenu::Instance.Get();
    const bool playing = !menu || menu->State() == NGameMenuState::Normal;
    group->alpha = playing ? 1.0f : 0.0f;
    // Transparency alone would leave the hidden buttons taking clicks meant for the menu's
    // screens, so input is switched off along with it.
    group->interactable = group->blocksRaycasts = playing;
}

void SwitchControls::OnStart() {
    Player = world().FindWithTag("Player");
    if (pe::Object* player = Player.Get()) {
        PCControls = player->GetComponent<FPSInputController>();
        MobileControls = player->GetComponent<FPSInputMobileController>();
    }
    if (auto* pc = PCControls.Get()) pc->SetEnabled(false);
    if (auto* touch = MobileControls.Get()) {
        touch->SetEnabled(true);
        // The touch controller takes no input while this object is hidden, so it needs the
        // reference to know when the hunt is on screen.
        touch->controls = MobileGUI;
    }
    if (pe::Object* gui = MobileGUI.Get()) gui->SetActive(true);
    // Showing the stored value is no change of the player's: it is not stored again.
    if (auto* slider = sensivitySlider.Get())
        slider->SetValueWithoutNotify(CrossPlatformAutoSensitivity::StoredSensivity());
}

void SwitchControls::ChangeSensivity() {
    // Without a slider `sens` keeps its last value, and that is what gets applied.
    if (auto* slider = sensivitySlider.Get()) sens = slider->value();
    pe::Object* player = Player.Get();
    if (auto* sensitivity = player ? player->GetComponent<CrossPlatformAutoSensitivity>() : nullptr)
        sensitivity->ChangeSliderInGame(sens);
}

bool SwitchControls::isTutorCompleted() const { return pe::Prefs::Main().GetInt("WindowsTutor", 0) != 0; }
