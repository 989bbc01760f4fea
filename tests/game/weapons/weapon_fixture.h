#pragma once
// A hunter's rig for the weapon tests: the view camera with the weapon camera, the weapon's rest pose and
// its holder, the weapon hub, and targets placed along the line of sight (+Z from the eye).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/weapons/weapons.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/kits/first_person_controller.h"
#include "engine/physics/physics.h"
#include "game/animals/hit_zone.h"
#include "game/camera/vn_bullet.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"
#include "tests/support/harness.h"

namespace weapon_test {

inline const pe::Vec3 kEye{0, 1.6f, 0};

// A hit zone that remembers what reached it and when.
class RecordingZone : public VnHitZone {
  public:
    struct Arrival {
        double gameTime;
        float damage;
        pe::Vec3 direction;
    };
    std::vector<Arrival> arrivals;

    void OnHit(const pe::RaycastHit& hit, const pe::Vec3& direction, pe::Object* bullet,
               float damage) override {
        arrivals.push_back({world().time().time, damage, direction});
        VnHitZone::OnHit(hit, direction, bullet, damage);
    }
};

// A 2 x 2 x 1 box whose near face is `distance` from the eye straight ahead.
inline pe::Object& PlaceBox(pe::Scene& s, const std::string& name, float distance) {
    pe::Object& box = s.Create(name);
    box.SetPosition(kEye + pe::Vec3(0, 0, distance + 0.5f));
    box.AddComponent<pe::BoxCollider>().SetSize(pe::Vec3(2, 2, 1));
    return box;
}

inline RecordingZone& PlaceZone(pe::Scene& s, float distance) {
    return PlaceBox(s, "Target", distance).AddComponent<RecordingZone>();
}

class Rig {
  public:
    // Weapon `gun` (a number of content::WeaponTemplateNames()) in the hands; `extra` adds to the scene.
    explicit Rig(int gun, const std::function<void(pe::Scene&)>& extra = {}, bool slowMotion = false,
                 uint64_t seed = 1, bool withController = true)
        : h_(support::HarnessOptions{.seed = seed, .installContent = false}) {
        WeaponController::upArmsEvent.Clear();
        pe::World& w = h_.world();
        if (!w.Service<pe::PhysicsWorld>()) w.AddService(std::make_unique<pe::PhysicsWorld>());
        content::RegisterWeapons(w);
        VnGameSetting::gun = gun;
        h_.prefs().SetInt("IsSlowMotion", slowMotion ? 1 : 0);
        h_.Build("weapon-test", [&](pe::Scene& s) {
            s.Create("Hub").AddComponent<VnWeaponEventAggregator>();
            pe::Object& player = s.Create("Player");
            player.tag = "Player";
            if (withController) {
                // A body that stands still where it is put: the tests have no ground.
                auto& body = player.AddComponent<pe::CharacterMotor>();
                body.SetSize(0.4f, 1.8f);
                body.gravityScale = 0;
                player.AddComponent<pe::FirstPersonController>();
            }
            pe::Object& eye = s.Create("FPSCamera", &player);
            eye.SetLocalPosition(kEye);
            eye.AddComponent<pe::Camera>();
            pe::Object& weaponCamera = s.Create("WeaponCamera", &eye);
            weaponCamera.AddComponent<pe::Camera>().depth = 1;
            s.Create("NormalWeaponPosition", &eye);
            s.Create("WeaponControls", &eye);
            player.AddComponent<GunHanddle>().guns = content::WeaponTemplateNames();
            if (extra) extra(s);
        });
        // The holder makes the weapon on its first frame; the weapon starts on the next.
        h_.Step(2);
    }

    support::Harness& h() { return h_; }
    pe::World& world() { return h_.world(); }
    GunHanddle& holder() { return *GunHanddle::instance; }
    WeaponController& weapon() { return *dynamic_cast<WeaponController*>(holder().CurrentGun.Get()); }
    pe::Camera& view() { return *h_.Find("FPSCamera")->GetComponent<pe::Camera>(); }
    Weapon::GunState state() { return weapon().State(); }
    Vn_Bullet& carrier() { return static_cast<Vn_Bullet&>(*weapon().Bullet); }
    pe::FirstPersonController* controller() {
        return h_.Find("Player")->GetComponent<pe::FirstPersonController>();
    }
    double now() { return world().time().time; }

    // Steps until the weapon is back in idle; false when it is not within `maxFrames`.
    bool StepUntilIdle(int maxFrames = 2000) {
        return h_.StepUntil([this] { return state() == Weapon::GunState::idle; }, maxFrames);
    }

  private:
    support::Harness h_;
};

}  // namespace weapon_test
