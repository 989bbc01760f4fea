/*
 * Runs one bullet flight at a time, from muzzle to hit point. FlightBullets checks the request,
 * places the carrier and camera, slows time and sets fly; OnUpdate then moves the carrier and
 * hands the frame to the step of the chosen mode. The steps set the world's time scale, which in
 * turn slows the bullet, since it moves by scaled time. Once the bullet has arrived, each mode
 * reaches EndFlight, which undoes what the start changed and reports the normal state to the
 * weapon hub.
 */
#include "game/camera/vn_bullet.h"

#include <charconv>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/bullet_flight.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/hunt_menu.h"

namespace {

// Interpolation factor of the bullet camera's field of view, per frame.
constexpr float kFieldEase = 0.01f;
// Inside this squared distance from the target the riding camera stops riding and watches the target.
constexpr float kTrackingCloseSqr = 50;

void AddCameraObject(std::vector<pe::Ref<pe::Object>>& list, pe::Camera* camera) {
    if (camera) list.emplace_back(&camera->object());
}

// A number named by the scene configuration; nothing when the text is not one.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring the parse to reach the end refuses text such as "2x", which would otherwise pass
    // as 2.
    return ec == std::errc() && ptr == end;
}

}  // namespace

Vn_Bullet::Vn_Bullet() {
    ExposeOperation("SetActive", [this](std::string_view argument) {
        if (int32_t index = 0; ParseNumber(argument, index)) SetActive(index);
    });
    ExposeOperation("SetTimeScale", [this](std::string_view argument) {
        if (float scale = 0; ParseNumber(argument, scale)) SetTimeScale(scale);
    });
}

void Vn_Bullet::OnStart() {
    // Cleared first, so the fallback search by name below runs only when the weapon supplied no
    // camera.
    camera.clear();
    if (auto* weapon = object().GetComponentInParent<FirearmCameras>(true)) {
        AddCameraObject(camera, weapon->WeaponViewCamera());
        AddCameraObject(camera, weapon->NormalViewCamera());
    }
    // The weapon may not have looked for its cameras yet; they are found by the same names.
    if (camera.empty()) {
        for (const char* name : {"WeaponCamera", "FPSCamera"})
            if (pe::Object* o = world().Find(name)) camera.emplace_back(o);
    }
    if (object().activeSelf()) object().SetActive(false);
    // Remembered as the home EndFlight returns the carrier to, because a flight detaches it.
    parent.Reset(object().parent());
}

pe::Object* Vn_Bullet::Model() const {
    // SetActive stores its index unchecked, so the range is tested here on use.
    if (identifiBuletIndex < 0 || identifiBuletIndex >= static_cast<int32_t>(bullets.size())) return nullptr;
    return bullets[static_cast<std::size_t>(identifiBuletIndex)].bulletObj.Get();
}

// The exact comparison relies on MoveTowards landing on the point itself once it is within a step.
bool Vn_Bullet::Arrived() const { return object().position() == hitedBullet.point; }

float Vn_Bullet::TimeScale() const { return world().time().timeScale; }

void Vn_Bullet::SetTimeScale(float value) { world().SetTimeScale(value); }

void Vn_Bullet::FlightBullets(const pe::RaycastHit& hited, float direction, pe::Object* muzzle,
                              pe::Object* hitTarget) {
    // Draws 0, 1 or 2, the values of the three modes.
    auto mode = static_cast<TypeAcktion>(world().random().Range(0, 3));
    FlightBullets(mode, hited, direction, muzzle, hitTarget);
}

bool Vn_Bullet::FlightBullets(TypeAcktion mode, const pe::RaycastHit& hited, float direction,
                              pe::Object* muzzle, pe::Object* hitTarget) {
    // All refusals come before the first change of state, so a false return leaves the scene and
    // any running flight as they were.
    if (fly) return false;
    if (identifiBuletIndex < 0 || identifiBuletIndex >= static_cast<int32_t>(bullets.size()) || !muzzle) {
        pe::Log::Warning(pe::Fmt("bullet flight: no bullet model {} or no muzzle; the shot plays without one",
                                 identifiBuletIndex));
        return false;
    }
    const Bullets& b = bullets[static_cast<std::size_t>(identifiBuletIndex)];
    // The negated form refuses the two limits themselves and also a distance that is not a number.
    if (!(hited.distance > b.minimumDistanceOfDefeat) || !(hited.distance < b.maximumDistanceOfDefeat))
        return false;

    // The carrier must be at the muzzle before the camera is placed, since both camera modes read
    // its pose.
    object().SetPose(muzzle->position(), muzzle->rotation());
    targetCam.Reset(hitTarget);
    StartPawerBullet = direction;
    hitedBullet = hited;
    timeFly = 0;
    typeAcktion = mode;

    pe::Random& random = world().random();
    auto jitter = [&random] {
        return pe::Vec3(random.Range(-0.25f, 0.25f), random.Range(-0.25f, 0.25f),
                        random.Range(-0.25f, 0.25f));
    };
    pe::Object* cam = bulletCamera.Get();
    if (mode == TypeAcktion::FlyingPastTheCamera && cam) {
        // A fifth of the way back from the target towards the muzzle, a little off the line.
        const pe::Vec3 point = hited.point + 0.2f * (object().position() - hited.point);
        cam->SetPosition(point + jitter());
    } else if (mode == TypeAcktion::CameraTracking && cam) {
        // The offset is drawn once and kept for the whole flight, so the riding camera holds a
        // steady place beside the bullet.
        cam->SetPose(muzzle->position(), object().rotation());
        randomCam = jitter();
    }
    world().SetTimeScale(0.75f);

    // Detached so that the weapon's movement does not carry the bullet off its line.
    if (parent) object().SetParent(nullptr, true);
    object().SetActive(true);
    if (pe::Object* model = b.bulletObj.Get()) model->SetActive(true);
    // Slow motion alone keeps the player's own view, so it leaves the cameras untouched here and
    // in EndFlight.
    if (mode != TypeAcktion::SlowMotion) {
        if (cam) cam->SetActive(true);
        ShowPlayerCameras(false);
    }
    fly = true;
    VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::action);
    return true;
}

void Vn_Bullet::OnUpdate() {
    if (!fly) return;
    const float dt = time().deltaTime;

    // The step uses scaled time: at speed 100, a time scale of 0.1 and a real frame of 0.02
    // seconds, the bullet moves 0.2 units.
    object().SetPosition(pe::MoveTowards(object().position(), hitedBullet.point, StartPawerBullet * dt));
    pe::Object* model = Model();
    // The bullet has gone into the target.
    if (Arrived() && model && model->activeSelf()) model->SetActive(false);

    switch (typeAcktion) {
        case TypeAcktion::FlyingPastTheCamera:
            StepFlyingPast(dt);
            break;
        case TypeAcktion::CameraTracking:
            StepTracking(dt);
            break;
        case TypeAcktion::SlowMotion:
            StepSlowMotion();
            break;
    }

    // An open menu keeps the game frozen, whatever the mode step asked for.
    if (HuntMenu* menu = HuntMenu::Instance.Get()) {
        const NGameMenuState s = menu->State();
        if (s == NGameMenuState::Pause || s == NGameMenuState::Energy) world().SetTimeScale(0);
    }
}

void Vn_Bullet::EaseFieldOfView(float target) {
    pe::Object* cam = bulletCamera.Get();
    if (!PE_REQUIRE(cam, "Vn_Bullet: no bullet camera")) return;
    // Moves 1 percent of the remaining difference per call, whatever the frame time: from 60
    // towards 20 the first call gives 59.6.
    if (auto* c = cam->GetComponent<pe::Camera>())
        c->fieldOfView = pe::Lerp(c->fieldOfView, target, kFieldEase);
}

void Vn_Bullet::StepFlyingPast(float dt) {
    // Within one unit of the camera, time nearly stops so that the pass can be seen.
    pe::Object* cam = bulletCamera.Get();
    if (cam && pe::SqrDistance(cam->position(), object().position()) < 1)
        world().SetTimeScale(pe::Lerp(TimeScale(), kPassingTimeScale, 0.75f));
    else if (TimeScale() != 1)
        world().SetTimeScale(pe::Lerp(TimeScale(), 0.1f, 0.75f));

    if (!Arrived()) {
        if (cam) cam->LookAt(object().position());
        EaseFieldOfView(CameraFieldMin);
    } else {
        if (cam && targetCam) cam->LookAt(targetCam->position());
        EaseFieldOfView(CameraFieldMax);
        // Must come before EndFlight, whose return to a scale of 1 has to be the last write. At
        // this scale the two game seconds of watching last about four real ones.
        world().SetTimeScale(0.5f);
        timeFly += dt;
        if (timeFly > kWatchSeconds) EndFlight();
    }
    Spin();
}

void Vn_Bullet::StepTracking(float dt) {
    pe::Object* cam = bulletCamera.Get();
    // The limit is squared, so the camera stops riding about 7 units from the hit point.
    if (pe::SqrDistance(object().position(), hitedBullet.point) > kTrackingCloseSqr) {
        if (cam) {
            cam->SetPosition(object().position() + randomCam);
            cam->LookAt(object().position());
        }
        // Shorter shots run slower: a hit at 300 units gives a scale of 0.3, one at 100 gives 0.1.
        world().SetTimeScale(hitedBullet.distance / 1000);
        EaseFieldOfView(CameraFieldMin);
    } else {
        if (cam && targetCam) cam->LookAt(targetCam->position());
        world().SetTimeScale(0.5f);
        EaseFieldOfView(CameraFieldMax);
    }
    // Arrival lies inside the close range, so the camera is already watching the target while this
    // time is counted.
    if (Arrived()) {
        timeFly += dt;
        if (timeFly > kWatchSeconds) EndFlight();
    }
    Spin();
}

void Vn_Bullet::StepSlowMotion() {
    if (!Arrived()) {
        // The step of 0.75 is larger than the gap from the starting 0.75 down to 0.1, so the
        // slowdown is complete after one frame.
        if (TimeScale() > 0.1f) world().SetTimeScale(pe::MoveTowards(TimeScale(), 0.1f, 0.75f));
        return;
    }
    // From 0.1 the scale goes to 0.85 and then to 1, so the flight ends on the second frame after
    // arrival.
    if (TimeScale() < 1) world().SetTimeScale(pe::MoveTowards(TimeScale(), 1, 0.75f));
    if (TimeScale() >= 1) EndFlight();
}

void Vn_Bullet::Spin() {
    if (pe::Object* model = Model()) {
        // Model returns an object only for an index in range, which makes this lookup valid.
        const Bullets& b = bullets[static_cast<std::size_t>(identifiBuletIndex)];
        // Real time keeps the spin visible while the game is slowed: 720 degrees per second turns
        // 12 degrees in a frame of 1/60 second.
        model->Rotate(pe::Vec3(0, 0, b.speedRotBulletToFly * time().unscaledDeltaTime));
    }
}

void Vn_Bullet::ShowPlayerCameras(bool shown) {
    // The cameras are switched off rather than their objects: the weapon lives below them, and a
    // deactivated weapon would drop its running routines, the bullet's own hit among them. Each camera
    // comes back as it was (a scoped weapon's camera stays off while the scope is up).
    if (!shown) camerasWereEnabled_.assign(camera.size(), false);
    for (std::size_t i = 0; i < camera.size(); ++i) {
        pe::Object* o = camera[i].Get();
        auto* c = o ? o->GetComponent<pe::Camera>() : nullptr;
        if (!c) continue;
        if (!shown) {
            camerasWereEnabled_[i] = c->enabled();
            c->SetEnabled(false);
        } else {
            // A camera added to the list after the hide has no saved state and is switched on.
            c->SetEnabled(i < camerasWereEnabled_.size() ? camerasWereEnabled_[i] : true);
        }
    }
}

void Vn_Bullet::EndFlight() {
    // Slow motion has already brought the scale back to 1 by itself and never switched the
    // cameras.
    if (typeAcktion != TypeAcktion::SlowMotion) {
        world().SetTimeScale(1);
        if (pe::Object* cam = bulletCamera.Get()) cam->SetActive(false);
        ShowPlayerCameras(true);
    }
    if (pe::Object* model = Model()) model->SetActive(false);
    fly = false;
    VnWeaponEventAggregator::SwichState(VnWeaponEventAggregator::State::normal);
    // The carrier's pose needs no reset, because the next FlightBullets sets it from the muzzle.
    if (pe::Object* home = parent.Get()) object().SetParent(home, true);
    object().SetActive(false);
}
