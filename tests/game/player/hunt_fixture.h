#pragma once
// A small hunt for the player tests: a floor, the weapon hub, an in-game menu, the hunter from its template
// and the touch interface, on the harness's null services.
#include <functional>
#include <memory>

#include "content/player/player.h"
#include "content/weapons/weapons.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/physics.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/harness.h"

namespace player_test {

struct Hunt {
    support::Harness h{{.installContent = false}};
    pe::Object* player = nullptr;
    NGameMenu* menu = nullptr;

    // `before` runs before the scene is built (stored preferences), `extra` adds to the scene.
    explicit Hunt(const std::function<void(support::Harness&)>& before = {},
                  const std::function<void(pe::Scene&)>& extra = {}, bool withMenu = true) {
        VnGameSetting::gun = 0;
        pe::World& w = h.world();
        content::RegisterWeapons(w);
        content::RegisterPlayer(w);
        if (before) before(h);
        h.Build("hunt", [&](pe::Scene& s) {
            pe::Object& floor = s.Create("Floor");
            floor.SetPosition({0, -0.5f, 0});
            floor.AddComponent<pe::BoxCollider>().SetSize({400, 1, 400});
            s.Create("Hub").AddComponent<VnWeaponEventAggregator>();
            if (withMenu) menu = &s.Create("GameMenu").AddComponent<NGameMenu>();
            auto hunter = w.resources().Load<pe::Template>("Prefabs/Player/Hunter");
            player = &s.Instantiate(*hunter, {0, 0.05f, 0}, pe::kIdentityRotation);
            content::BuildTouchControls(s);
            if (extra) extra(s);
        });
        // The holder makes the weapon on its first frame, the weapon starts on the next.
        h.Step(3);
    }

    pe::FirstPersonController& fps() { return *player->GetComponent<pe::FirstPersonController>(); }
    pe::CharacterMotor& motor() { return *player->GetComponent<pe::CharacterMotor>(); }
    WeaponController& weapon() { return *GunHanddle::HeldFirearm(); }
    // Holds a stick axis for `frames` frames, as a finger on the stick would.
    void Hold(const char* axis, float value, int frames) {
        for (int i = 0; i < frames; ++i) {
            h.input().SetVirtualAxis(axis, value);
            h.Step();
        }
    }
};

}  // namespace player_test
