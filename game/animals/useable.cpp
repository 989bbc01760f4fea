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
#include "game/core/gun_holder.h"

Useable::Useable() {
    ExposeOperation("OnUse", [this](std::string_view) { OnUse(); });
}

std::shared_ptr<const pe::Sprite> Useable::Icon() const {
    const pe::RuntimePlatform p = world().platform().platform();
    const bool mobile = p == pe::RuntimePlatform::Android || p == pe::RuntimePlatform::IPhonePlayer;
    return mobile ? iconMobile : iconStandalone;
}

void Useable::OnUse() {
    onUse.Invoke();
    if (HideWhenUsed) hidden = true;
}

void Useable::OnCreate() {
    const float screenHeight = static_cast<float>(world().platform().screenHeight());
    minSize = screenHeight * 0.05f;
    maxSize = screenHeight * 0.15f;
}

void Useable::OnEnable() {
    if (isDisabled) SetEnabled(false);
}

void Useable::OnGUI() {
    if (hidden || !GunHolder::Instance || world().time().timeScale <= 0) return;
    const pe::Vec3 here = object().position();
    const float d = glm::length(GunHolder::Instance->object().position() - here);
    if (d >= Radius) {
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
            const float t = pe::Clamp01(1 - d / scale);
            const float side = minSize + (maxSize - minSize) * t;
            const pe::Rect rect{p.x - side / 2, static_cast<float>(h) - p.y - side / 2, side, side};
            if (pe::GUI::Button(rect, Icon(), pe::GUIStyle::Borderless())) {
                OnIconClick();
                return;
            }
        }
    }
    const pe::Input* input = world().Service<pe::Input>();
    if (input && input->GetKeyDown(pe::Key::E)) OnIconClick();
}
