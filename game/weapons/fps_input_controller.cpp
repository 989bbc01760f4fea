/*
 * Turns keyboard and mouse input into looking, walking and weapon commands. OnCreate finds the
 * motor and the weapon holder on the same object, OnStart reads the inversion setting, and
 * OnUpdate chooses each frame between Freeze and ActiveStep. The motor and the holder are each
 * optional, and ActiveStep serves whichever is present.
 */
#include "game/weapons/fps_input_controller.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/first_person_controller.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hunt_menu.h"
#include "game/core/prefs_helper.h"
#include "game/core/zoom_steps.h"
#include "game/weapons/gun_handdle.h"

void FPSInputController::OnCreate() {
    FPSmotor = object().GetComponent<pe::FirstPersonController>();
    gunHanddle = object().GetComponent<GunHanddle>();
}

void FPSInputController::OnStart() {
    world().platform().SetTargetFrameRate(60);
    isInverted = PrefsHelper::GetBool("isInvertedMouse");
}

void FPSInputController::Freeze() {
    if (auto* fps = FPSmotor.Get()) {
        fps->mouseDirection = pe::Vec2(0);
        fps->Move(pe::Vec3(0));
    }
}

void FPSInputController::OnUpdate() {
    const HuntMenu* menu = HuntMenu::Instance.Get();
    // The weapon hub is asked first: outside normal the look and walk inputs are zeroed, whatever
    // the menu's state.
    if (VnWeaponEventAggregator::state != VnWeaponEventAggregator::State::normal)
        Freeze();
    else if (menu && menu->State() == NGameMenuState::Normal)
        ActiveStep();
    if (menu && (menu->State() == NGameMenuState::Win || menu->State() == NGameMenuState::Loss))
        SetEnabled(false);
}

void FPSInputController::ActiveStep() {
    const pe::Input* input = world().Service<pe::Input>();
    if (!input) return;
    const bool running = input->GetKey(pe::Key::LeftShift);
    if (auto* fps = FPSmotor.Get()) {
        const float vertical = input->GetAxis("Mouse Y");
        fps->mouseDirection = pe::Vec2(input->GetAxis("Mouse X"), isInverted ? -vertical : vertical);
        fps->Move(pe::Vec3(input->GetAxis("Horizontal"), 0, input->GetAxis("Vertical")));
        // Running lasts while the key is held; letting go walks again.
        if (running)
            fps->Boost(kRunBoost);
        else if (input->GetKeyUp(pe::Key::LeftShift))
            fps->Boost(1);
        // Sent every frame, 0 while running and 1 otherwise, unlike Boost(1), which goes out only
        // in the frame the key is let go.
        fps->Holdbreath(running ? 0.0f : 1.0f);
    }
    GunHanddle* gun = gunHanddle.Get();
    if (!gun) return;
    if (input->GetButtonDown("Fire1")) gun->Shoot();
    if (input->GetButtonDown("Fire2")) gun->Zoom();
    if (input->GetKeyDown(pe::Key::R)) gun->Reload();
    // Only the sign of the wheel counts: 0.1 and 0.3 both give one step of 1, and -0.1 gives one
    // of -1.
    if (const float wheel = input->GetAxis("Mouse ScrollWheel"); wheel != 0) {
        if (!slider) slider = scene().FindObjectOfType<ZoomSteps>(true);
        if (ZoomSteps* s = slider.Get()) s->ZoomDelta(wheel > 0 ? 1 : -1);
    }
}
