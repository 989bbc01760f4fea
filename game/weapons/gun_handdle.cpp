/*
 * Keeps one weapon object in the player's hands and forwards commands to it. GetWeapons does the
 * replacing: it destroys the held weapon, loads the template for the number, hangs a new instance
 * under the controls object and announces the number. OnStart calls it with the stored choice and
 * SwitchGun with the next owned number, while scripts reach it through the operations the
 * constructor exposes by name. The commands go through CurrentGun, so after a failed replacement
 * they do nothing until one succeeds.
 */
#include "game/weapons/gun_handdle.h"

#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/achievement_events.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/prefs_helper.h"
#include "game/core/vn_game_setting.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_links.h"

namespace {

// A number named by a script or the scene configuration; false when the text is not one.
bool ParseIndex(std::string_view text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12a" parses as 12 but stops before the end, so it is refused, while
    // empty or overflowing text sets the error code. "-1" passes, which lets ZoomAdjust step down.
    return ec == std::errc() && ptr == end;
}

}  // namespace

WeaponController* GunHanddle::HeldFirearm() {
    GunHanddle* holder = instance.Get();
    return holder ? dynamic_cast<WeaponController*>(holder->CurrentGun.Get()) : nullptr;
}

GunHanddle::GunHanddle() {
    ExposeOperation("Shoot", [this](std::string_view) { Shoot(); });
    ExposeOperation("Zoom", [this](std::string_view) { Zoom(); });
    ExposeOperation("Reload", [this](std::string_view) { Reload(); });
    ExposeOperation("Run", [this](std::string_view) { Run(); });
    ExposeOperation("Walk", [this](std::string_view) { Walk(); });
    ExposeOperation("SwitchGun", [this](std::string_view) { SwitchGun(); });
    ExposeOperation("ZoomAdjust", [this](std::string_view argument) {
        if (int32_t step = 0; ParseIndex(argument, step)) ZoomAdjust(step);
    });
    ExposeOperation("GetWeapons", [this](std::string_view argument) {
        if (int32_t index = 0; ParseIndex(argument, index)) GetWeapons(index);
    });
}

void GunHanddle::Shoot() {
    if (Weapon* w = CurrentGun.Get()) w->OnShot();
}
void GunHanddle::Zoom() {
    if (Weapon* w = CurrentGun.Get()) w->Zoom();
}
void GunHanddle::Reload() {
    if (Weapon* w = CurrentGun.Get()) w->OnReload();
}
void GunHanddle::Run() {
    if (Weapon* w = CurrentGun.Get()) w->OnRun();
}
void GunHanddle::Walk() {
    if (Weapon* w = CurrentGun.Get()) w->OnWalk();
}
void GunHanddle::ZoomAdjust(int32_t delta) {
    if (Weapon* w = CurrentGun.Get()) w->ZoomDelta(delta);
}

bool GunHanddle::Owns(int32_t index) const {
    // The mark list may be shorter than `guns`: numbers beyond it, and negative ones, count as
    // owned. The negative test must come first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= ownershipMarks.size()) return true;
    const std::string& mark = ownershipMarks[static_cast<std::size_t>(index)];
    return mark.empty() || VnGameSetting::GetBuyWeaponst(mark) == "unlock";
}

// The next weapon the player owns, after the last the first; with no other one owned the weapon stays.
void GunHanddle::SwitchGun() {
    if (guns.empty()) return;
    const auto count = static_cast<int32_t>(guns.size());
    // Starts one past the current number and stops before coming back to it. With four guns and
    // GunIndex 2 it tries 3, 0 and 1, so the held weapon is not destroyed and made again.
    for (int32_t step = 1; step < count; ++step) {
        const int32_t next = (GunIndex + step) % count;
        if (Owns(next)) {
            GetWeapons(next);
            return;
        }
    }
}

void GunHanddle::OnCreate() {
    instance = this;
    GunHolder::Instance = this;
}

void GunHanddle::OnStart() {
    const int32_t index = VnGameSetting::Gun();
    GetWeapons(index);
    weapon_links::StatisticChooseWeapon(index);
    // Hunts played with each weapon (the favourite weapon display).
    const std::string key = std::to_string(index) + "Gun";
    pe::Prefs::Main().SetInt(key, pe::Prefs::Main().GetInt(key, 0) + 1);
    world().resources().UnloadUnused();
}

void GunHanddle::GetWeapons(int32_t index) {
    pe::Resources& resources = world().resources();
    // The old weapon goes before the new one is looked up, so each early return below leaves the
    // hands empty rather than holding the previous weapon.
    if (Weapon* held = CurrentGun.Get()) {
        world().Destroy(held->object());
        CurrentGun.Reset();
        resources.UnloadUnused();
    }
    if (AchievementEvents::instance) {
        // Each weapon counts once towards "every weapon taken into a hunt".
        const std::string used = "gun" + std::to_string(index) + "IsUsed";
        // The flag is stored per number, such as "gun2IsUsed", so taking the same weapon again
        // adds nothing to the achievement.
        if (!PrefsHelper::GetBool(used)) {
            PrefsHelper::SetBool(used, true);
            weapon_links::Achievement("allWeapons", 1);
        }
    }

    resource.reset();
    // Set before the range check, so a refused number is kept too and SwitchGun goes on from it:
    // after 7 with four guns it tries (7 + 1) % 4 = 0 first.
    GunIndex = index;
    if (index < 0 || index >= static_cast<int32_t>(guns.size())) {
        pe::Log::Error(pe::Fmt("weapons: no weapon number {} (the holder knows {}); the hands stay empty",
                               index, guns.size()));
        return;
    }
    const std::string path = kWeaponFolder + guns[static_cast<std::size_t>(index)];
    resource = resources.Load<const pe::Template>(path);
    if (!resource) {
        pe::Log::Error(pe::Fmt("weapons: no template \"{}\"; the hands stay empty", path));
        return;
    }
    pe::Object& made = scene().Instantiate(*resource, object().position(), object().rotation());
    Weapon* weapon = made.GetComponent<Weapon>();
    if (!weapon) {
        pe::Log::Error(pe::Fmt("weapons: template \"{}\" holds no weapon; it is removed", path));
        world().Destroy(made);
        return;
    }
    CurrentGun.Reset(weapon);

    pe::Object* controls = world().Find("WeaponControls");
    if (!controls) {
        pe::Log::Warning("weapons: no \"WeaponControls\" object; the weapon is held by the holder itself");
        controls = &object();
    }
    made.SetParent(controls, false);
    // The instance was made at the holder's own pose; this moves it to the origin of its new
    // parent, and only then is the weapon switched on.
    made.SetLocalPose(pe::Vec3(0), pe::kIdentityRotation);
    weapon->SetActive(true);

    // Stored before the event is raised, so a listener that reads weaponInHand already finds the
    // new number. The failed paths return earlier and announce nothing.
    VnWeaponEventAggregator::weaponInHand = GunIndex;
    VnWeaponEventAggregator::chooseWeaponEvent.Raise(GunIndex);
    resources.UnloadUnused();
}
