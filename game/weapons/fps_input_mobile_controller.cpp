#include "game/weapons/fps_input_mobile_controller.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/first_person_controller.h"
#include "engine/ui/ui_system.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/gun_holder.h"
#include "game/core/hunt_menu.h"
#include "game/core/prefs_helper.h"
#include "game/core/zoom_steps.h"
#include "game/weapons/gun_handdle.h"

namespace {

// The look axes run in stick units (or mouse pixels times the axis factor); a tenth of that is the
// controller's look input per frame.
constexpr float kLookScale = 0.1f;

bool IsDesktop(pe::RuntimePlatform p) {
    return p != pe::RuntimePlatform::Android && p != pe::RuntimePlatform::IPhonePlayer;
}

}  // namespace

// The buttons obey the same freeze as the sticks: no shot, reload, zoom or run during a bullet's flight,
// a pick-up or a menu screen. Walking again is always allowed, so a run ends when its button is let go.
void FPSInputMobileController::OnShot() {
    if (!InputAllowed()) return;
    if (auto* g = gunHanddle.Get()) g->Shoot();
}
void FPSInputMobileController::OnReload() {
    if (!InputAllowed()) return;
    if (auto* g = gunHanddle.Get()) g->Reload();
}
void FPSInputMobileController::OnZoom() {
    if (!InputAllowed()) return;
    if (auto* g = gunHanddle.Get()) g->Zoom();
}
void FPSInputMobileController::OnRun() {
    if (!InputAllowed()) return;
    if (auto* g = gunHanddle.Get()) g->Run();
}
void FPSInputMobileController::OnWalk() {
    if (auto* g = gunHanddle.Get()) g->Walk();
}
void FPSInputMobileController::SwichGun() {
    if (auto* g = gunHanddle.Get()) g->SwitchGun();
}
void FPSInputMobileController::ZoomAdjust(int32_t value) {
    if (auto* g = gunHanddle.Get()) g->ZoomAdjust(value);
}

bool FPSInputMobileController::InputAllowed() {
    if (VnWeaponEventAggregator::state != VnWeaponEventAggregator::State::normal) return false;
    const HuntMenu* menu = HuntMenu::Instance.Get();
    return !menu || menu->State() == NGameMenuState::Normal;
}

void FPSInputMobileController::OnCreate() {
    instance = this;
    FPSmotor = object().GetComponent<pe::FirstPersonController>();
    gunHanddle = object().GetComponent<GunHanddle>();
    GunHolder::TouchControlled = gunHanddle.Get();
}

void FPSInputMobileController::Freeze() {
    if (auto* fps = FPSmotor.Get()) {
        fps->mouseDirection = pe::Vec2(0);
        fps->Move(pe::Vec3(0));
    }
}

void FPSInputMobileController::OnUpdate() {
    const pe::Object* shown = controls.Get();
    const bool allowed = InputAllowed() && (!shown || shown->activeInHierarchy());
    UpdatePointer(allowed && capturePointerOnDesktop && IsDesktop(world().platform().platform()));
    if (!allowed) {
        Freeze();
        wasAllowed_ = false;
        return;
    }
    // The settings screen may have changed the inversion while the hunt was paused.
    if (!wasAllowed_) isInverted = PrefsHelper::GetBool("isInvertedMouse");
    wasAllowed_ = true;

    const pe::Input* input = world().Service<pe::Input>();
    if (!input) return;
    const bool holdLook = lookHold_ > 0;
    if (holdLook) --lookHold_;
    if (auto* fps = FPSmotor.Get()) {
        const float vertical = holdLook ? 0 : input->GetAxis("VerticalY") * kLookScale;
        const float horizontal = holdLook ? 0 : input->GetAxis("HorizontalX") * kLookScale;
        fps->mouseDirection = pe::Vec2(horizontal, isInverted ? -vertical : vertical);
        fps->Move(pe::Vec3(input->GetAxis("Horizontal"), 0, input->GetAxis("Vertical")));
    }
    if (captured_) DesktopButtons(*input);
}

void FPSInputMobileController::DesktopButtons(const pe::Input& input) {
    // A click that an on-screen button takes (a script's or a bot's) is that button's, not a shot.
    const pe::UISystem* ui = world().Service<pe::UISystem>();
    const bool onButton =
        ui && ui->ReceiverAt(input.mousePosition(), pe::kPointerClick | pe::kPointerDown) != nullptr;
    if (!onButton && input.GetButtonDown("Fire1")) OnShot();
    if (!onButton && input.GetButtonDown("Fire2")) OnZoom();
    // A gamepad's shoulders are Fire1 and Fire2 already; X reloads and the left stick's press runs.
    bool padReload = false, padRun = false;
    for (int pad = 0; pad < pe::kMaxGamepads; ++pad) {
        padReload = padReload || input.GetGamepadButtonDown(pad, pe::GamepadButton::X);
        padRun = padRun || input.GetGamepadButton(pad, pe::GamepadButton::LeftStick);
    }
    if (input.GetKeyDown(pe::Key::R) || padReload) OnReload();
    // The wheel steps through the magnification buttons, as tapping them does.
    if (const float wheel = input.GetAxis("Mouse ScrollWheel"); wheel != 0) {
        if (!slider_) slider_ = scene().FindObjectOfType<ZoomSteps>(true);
        if (ZoomSteps* s = slider_.Get()) s->ZoomDelta(wheel > 0 ? 1 : -1);
    }
    const bool run = input.GetKey(pe::Key::LeftShift) || padRun;
    if (run != desktopRunning_) {
        desktopRunning_ = run;
        run ? OnRun() : OnWalk();
    }
}

void FPSInputMobileController::UpdatePointer(bool wanted) {
    pe::Platform& platform = world().platform();
    if (wanted) {
        // The in-game menu unlocks the cursor on its own transitions, so the lock is checked every frame.
        if (!captured_ || !platform.cursorLocked()) {
            if (auto* input = world().Service<pe::Input>()) {
                // Park the pointer in the middle of the view, under the crosshair, where no button sits.
                input->InjectMouseMove(pe::Vec2(static_cast<float>(platform.screenWidth()) / 2,
                                                static_cast<float>(platform.screenHeight()) / 2));
                // The jump lands at the start of the next frame as mouse motion, and a window's own jump
                // into relative mode with it; neither is the player's. The in-game menu lets the cursor go
                // on its transitions, so this is a capture again each time, with its own hold.
                lookHold_ = 2;
            }
            platform.SetCursorLocked(true);
            platform.SetCursorVisible(false);
            captured_ = true;
        }
        return;
    }
    if (!captured_) return;
    captured_ = false;
    platform.SetCursorLocked(false);
    platform.SetCursorVisible(true);
    if (desktopRunning_) {
        desktopRunning_ = false;
        OnWalk();
    }
}

void FPSInputMobileController::OnDisable() {
    UpdatePointer(false);
    Freeze();
    wasAllowed_ = false;
}
