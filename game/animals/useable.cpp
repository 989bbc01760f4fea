/*
 * Shows a clickable marker at the object's position and turns a click, a key press or mere
 * nearness into one use. The interface pass first checks that the game is running and the hunter
 * is within Radius, then either fires automatically or draws the icon and reads the key. Each way
 * goes through OnIconClick, which by default calls OnUse to hide the marker and raise the event.
 */
#include "game/animals/useable.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "game/core/carcass_bag.h"
#include "game/core/gun_holder.h"
#include "game/core/hunt_menu.h"

Useable::Useable() {
    ExposeOperation("OnUse", [this](std::string_view) { OnUse(); });
}

std::shared_ptr<const pe::Sprite> Useable::Icon() const {
    const pe::RuntimePlatform p = world().platform().platform();
    const bool mobile = p == pe::RuntimePlatform::Android || p == pe::RuntimePlatform::IPhonePlayer;
    return mobile ? iconMobile : iconStandalone;
}

// Hidden before the event runs, so that a use that is refused can show the marker again.
void Useable::OnUse() {
    if (HideWhenUsed) hidden = true;
    onUse.Invoke();
}

void Useable::OnCreate() {
    const float screenHeight = static_cast<float>(world().platform().screenHeight());
    // Measured once at creation: a screen 1080 pixels high gives 54 and 162.
    minSize = screenHeight * 0.05f;
    maxSize = screenHeight * 0.15f;
}

void Useable::OnEnable() {
    // While isDisabled is set, enabling the component switches it straight off again, so clear the
    // flag first.
    if (isDisabled) SetEnabled(false);
}

void Useable::OnGUI() {
    if (hidden || !GunHolder::Instance || world().time().timeScale <= 0) return;
    // The result screens slow time down rather than stop it.
    if (HuntMenu::Instance && HuntMenu::Instance->State() != NGameMenuState::Normal) return;
    const pe::Vec3 here = object().position();
    const float d = glm::length(GunHolder::Instance->object().position() - here);
    if (d >= Radius) {
        // Walking out of range arms the automatic use again; staying inside fires it only once.
        k = false;
        return;
    }
    if (UseAutoPickUp) {
        if (!k) {
            k = true;
            OnIconClick();
        }
        return;
    }
    if (pe::Camera* camera = pe::Camera::Main(world())) {
        const int w = world().platform().screenWidth(), h = world().platform().screenHeight();
        const pe::Vec3 p = camera->WorldToScreenPoint(here, w, h);
        if (p.z > 0) {
            // With scale 10, a hunter 4 m away gives t = 0.6, so sides of 54 and 162 yield 118.8
            // pixels.
            const float t = pe::Clamp01(1 - d / scale);
            const float side = minSize + (maxSize - minSize) * t;
            const pe::Rect rect{p.x - side / 2, static_cast<float>(h) - p.y - side / 2, side, side};
            // A full backpack shows on the marker before the player tries it.
            const bool full = iconFull && CarcassBag::instance && CarcassBag::instance->IsFull();
            if (pe::GUI::Button(rect, full ? iconFull : Icon(), pe::GUIStyle::Borderless())) {
                OnIconClick();
                // Leaves before the key test, so a click and E in the same pass do not use it
                // twice.
                return;
            }
        }
    }
    // The key needs only the distance, so it works with the marker behind the camera too.
    const pe::Input* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::E)) OnIconClick();
}
