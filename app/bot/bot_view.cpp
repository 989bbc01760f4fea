/*
 * Measures how far the camera is off a world point and queues mouse motion that closes part of the
 * gap, converting degrees to pixels with the game's own look settings. Widget clicks and the
 * reload test sit beside it for the bots. No state is kept between calls, so each one looks its
 * objects up anew.
 */
#include "app/bot/bot_view.h"

#include <cmath>

#include "app/bot/bot_steering.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/first_person_controller.h"
#include "engine/ui/ui_system.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"

namespace bot {

namespace {
// The touch controller takes a tenth of a look axis as its look input.
constexpr float kLookInputPerAxisUnit = 0.1f;
}  // namespace

pe::Vec2 LookDegreesPerPixel(pe::World& world, const pe::Input& input) {
    // These stand in for a look axis that the input does not define.
    float axisX = 0.1f, axisY = 0.1f;
    for (const pe::AxisDef& def : input.axes()) {
        if (def.name == "HorizontalX" && def.source == pe::AxisSource::MouseX) axisX = def.sensitivity;
        if (def.name == "VerticalY" && def.source == pe::AxisSource::MouseY) axisY = def.sensitivity;
    }
    pe::Object* player = world.Find("Player");
    auto* fps = player ? player->GetComponent<pe::FirstPersonController>() : nullptr;
    if (!fps) return pe::Vec2(0);
    // With an axis sensitivity of 0.1, 10 degrees per look unit and both controller factors at 1,
    // a pixel turns 0.1 * 0.1 * 10 = 0.1 degrees.
    const float unit = kLookInputPerAxisUnit * fps->degreesPerLookUnit;
    return pe::Vec2(axisX * unit * fps->sensitivityX * fps->sensitivityMultiplierX,
                    axisY * unit * fps->sensitivityY * fps->sensitivityMultiplierY);
}

float LookTowards(pe::World& world, pe::Input& input, const pe::Vec3& point, float fraction,
                  float maxStepDegrees) {
    pe::Object* eye = world.Find("FPSCamera");
    // A large error, so that a caller testing for a small one does not take a missing camera for a
    // view on target.
    if (!eye) return 180;
    const TurnError error = TurnTowards(eye->forward(), eye->right(), point - eye->position());
    const pe::Vec2 motion =
        MouseMotionFor(error, LookDegreesPerPixel(world, input), fraction, maxStepDegrees);
    if (motion != pe::Vec2(0)) input.InjectMouseMotion(motion);
    // The worse axis counts: 12 degrees of yaw and -5 of pitch give 12.
    return std::max(std::abs(error.yawDegrees), std::abs(error.pitchDegrees));
}

bool ClickIfShown(pe::World& world, const char* objectName) {
    pe::Object* o = world.Find(objectName);
    auto* ui = world.Service<pe::UISystem>();
    if (!o || !ui || !ui->ClickPoint(*o)) return false;
    ui->InjectClick(*o);
    return true;
}

bool FirearmWantsReload() {
    WeaponController* gun = GunHanddle::HeldFirearm();
    return gun && gun->State() == Weapon::GunState::idle && gun->ammo.ammo <= 0 && gun->ammo.ClipSize > 0;
}

}  // namespace bot
