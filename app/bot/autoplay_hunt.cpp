// The hunt: walk the navigation mesh towards an animal the goals still need, stop within range where a
// hit zone is in plain sight, turn the view onto it and shoot; once the exit opens, walk to the truck.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/bot/autoplay.h"
#include "app/bot/bot_steering.h"
#include "app/bot/bot_view.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/kits/first_person_controller.h"
#include "engine/nav/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "game/animals/animals_logic.h"
#include "game/animals/death_controll.h"
#include "game/animals/hit_zone.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/level/vn_game_logics.h"
#include "game/menus/n_game_menu.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"

namespace bot {

namespace {

// Frames between two presses of Escape on the pause screen.
constexpr int64_t kResumePauseFrames = 30;
// Frames the view is held still after the trigger is pulled, while the shot leaves.
constexpr int64_t kHoldAfterShotFrames = 10;
// A frame's turn may close this much of the remaining error; the rest follows in the next frames.
constexpr float kTurnFraction = 0.5f;
// Walking: a corner this near counts as reached; the forward key is held only while roughly facing
// the way, so the hunter does not walk in circles around a corner.
constexpr float kCornerReachedMetres = 1.0f;
constexpr float kWalkFacingDegrees = 35;
// Less progress than this in that long while walking: held up, so side-step for a while.
constexpr double kStuckCheckSeconds = 3;
constexpr float kStuckMetres = 2;
constexpr int64_t kStrafeFrames = 45;
constexpr double kReplanSeconds = 1;
// From the end of a path the hunter walks straight on to a goal no farther than this.
constexpr float kStraightLastMetres = 4;
// Rays that tell what is in sight see what a bullet sees: every layer but "Ignore Raycast".
constexpr int kIgnoreRaycastLayer = 2;
// Where a missed shot loses the mission, the bot walks nearer before it shoots.
constexpr float kCarefulRangeMetres = 22;
constexpr int kSteadyFrames = 4;
constexpr float kLeadSeconds = 3.0f / 60.0f;
// A predator attacking from nearer than this is faced and shot before anything else.
constexpr float kDefendMetres = 90;

bool IsSpeciesKey(const std::string& key) {
    if (key.empty() || key == "miss" || key == "trophy" || key.starts_with("skin")) return false;
    return !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

VnAnimalsLogic* AnimalOf(pe::Object* o) {
    return o ? o->GetComponentInParent<VnAnimalsLogic>(true) : nullptr;
}

uint32_t SightMask() {
    if (WeaponController* gun = GunHanddle::HeldFirearm()) return gun->layerMask;
    return pe::LayerMask::kEverything & ~pe::LayerMask::Of(kIgnoreRaycastLayer);
}

}  // namespace

void Autoplay::Report() {
    VnGameLogics* logics = VnGameLogics::instance.Get();
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>(true)) {
        if (!animal->IsDead()) continue;
        if (std::any_of(seenDead_.begin(), seenDead_.end(), [&](const auto& r) { return r.Get() == animal; }))
            continue;
        seenDead_.emplace_back(animal);
        out_ << "autoplay: kill " << (animal->key.empty() ? animal->object().name : animal->key) << std::endl;
    }
    if (logics) {
        const auto& tasks = logics->mission.task;
        goalsDone_.resize(tasks.size(), false);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const Task& t = tasks[i];
            // A required no-miss goal held and then lost by a missed shot cannot come back: the mission
            // cannot be won any more, and waiting for its clock would only lose time.
            if (t.count > 0 && !t.additionally && t.key == "miss" && goalsDone_[i] && !t.done) {
                Finish(false, "a shot missed");
                return;
            }
            if (t.count <= 0 || t.additionally || !t.done || goalsDone_[i]) continue;
            goalsDone_[i] = true;
            out_ << "autoplay: goal done " << t.key << " " << t.value << "/" << t.count << std::endl;
        }
    }
    if (!exitOpen_ && world_.Find("ExitMarker")) {
        exitOpen_ = true;
        out_ << "autoplay: exit open" << std::endl;
    }
    // The hub leaves the death state while the camera falls; the loss comes after.
    if (VnWeaponEventAggregator::state == VnWeaponEventAggregator::State::death) killed_ = true;
    for (const DeathControll* fall : world_.FindObjectsOfType<DeathControll>(true))
        if (fall->death) killed_ = true;
    if (const NGameMenu* menu = NGameMenu::Instance.Get()) {
        if (menu->State() == NGameMenuState::Win) Finish(true, "");
        if (menu->State() == NGameMenuState::Loss) {
            if (killed_)
                Finish(false, "killed");
            else if (logics && logics->timeoff)
                Finish(false, "time over");
            else
                Finish(false, "mission lost");
        }
    }
}

std::vector<std::string> Autoplay::WantedSpecies() const {
    std::vector<std::string> wanted;
    if (VnGameLogics* logics = VnGameLogics::instance.Get())
        for (const Task& t : logics->mission.task)
            if (t.count > 0 && !t.additionally && !t.done && t.value < t.count && IsSpeciesKey(t.key))
                wanted.push_back(t.key);
    return wanted;
}

VnAnimalsLogic* Autoplay::ChooseTarget(const std::vector<std::string>& wanted) {
    auto isWanted = [&](const VnAnimalsLogic& a) {
        return !a.IsDead() && std::find(wanted.begin(), wanted.end(), a.key) != wanted.end();
    };
    if (VnAnimalsLogic* current = target_.Get(); current && isWanted(*current)) return current;
    pe::Object* player = world_.Find("Player");
    if (!player) return nullptr;
    VnAnimalsLogic* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>()) {
        if (!isWanted(*animal)) continue;
        const float d = GroundDistance(animal->AgentPosition(), player->position());
        if (d < bestDistance) bestDistance = d, best = animal;
    }
    target_.Reset(best);
    return best;
}

bool Autoplay::MustNotMiss() const {
    VnGameLogics* logics = VnGameLogics::instance.Get();
    if (!logics) return false;
    return std::any_of(logics->mission.task.begin(), logics->mission.task.end(),
                       [](const Task& t) { return t.count > 0 && !t.additionally && t.key == "miss"; });
}

VnAnimalsLogic* Autoplay::Attacker() const {
    pe::Object* player = world_.Find("Player");
    if (!player) return nullptr;
    VnAnimalsLogic* nearest = nullptr;
    float nearestDistance = kDefendMetres;
    for (VnAnimalsLogic* animal : world_.FindObjectsOfType<VnAnimalsLogic>()) {
        if (animal->state != VnAnimalsLogic::State::Attack) continue;
        const float d = GroundDistance(animal->AgentPosition(), player->position());
        if (d < nearestDistance) nearestDistance = d, nearest = animal;
    }
    return nearest;
}

pe::Vec2 Autoplay::DegreesPerPixel() const { return LookDegreesPerPixel(world_, *input_); }

float Autoplay::LookAt(const pe::Vec3& point, float maxStepDegrees) {
    return LookTowards(world_, *input_, point, kTurnFraction, maxStepDegrees);
}

void Autoplay::StopWalking() {
    if (!input_) return;
    if (keyForwardHeld_) input_->InjectKeyUp(pe::Key::W);
    if (strafing_) input_->InjectKeyUp(pe::Key::D);
    keyForwardHeld_ = strafing_ = false;
}

bool Autoplay::WalkTowards(const pe::Vec3& goal) {
    pe::Object* player = world_.Find("Player");
    pe::Object* eye = world_.Find("FPSCamera");
    auto* nav = world_.Service<pe::NavigationWorld>();
    if (!player || !eye || !nav) return false;
    const pe::Vec3 at = player->position();
    const double now = world_.time().time;

    // Held up (a rock, a tree, an animal in the way): side-step for a moment while walking on.
    if (keyForwardHeld_ && now - progressCheckedAt_ >= kStuckCheckSeconds) {
        if (GroundDistance(at, progressAt_) < kStuckMetres && !strafing_) {
            input_->InjectKeyDown(pe::Key::D);
            strafing_ = true;
            strafeUntilFrame_ = frames_ + kStrafeFrames;
        }
        progressAt_ = at;
        progressCheckedAt_ = now;
    } else if (!keyForwardHeld_) {
        progressAt_ = at;
        progressCheckedAt_ = now;
    }
    if (strafing_ && frames_ >= strafeUntilFrame_) {
        input_->InjectKeyUp(pe::Key::D);
        strafing_ = false;
    }

    // Animals move: the way is planned again every so often, and at once when the goal moved far.
    if (path_.corners.empty() || now - pathPlannedAt_ >= kReplanSeconds ||
        GroundDistance(goal, pathGoal_) > 3) {
        pathPlannedAt_ = now;
        pathGoal_ = goal;
        if (!nav->CalculatePath(at, goal, path_)) path_.corners.clear();
    }
    const pe::Vec3* corner = NextCorner(path_.corners, at, kCornerReachedMetres);
    if (!corner) {
        StopWalking();
        return false;
    }
    // The end of the way is the mesh point nearest the goal; the last steps go straight at the goal itself
    // (the truck's door stands off the mesh, beside the hull).
    pe::Vec3 heading = *corner;
    if (corner == &path_.corners.back() && GroundDistance(at, *corner) <= kCornerReachedMetres &&
        GroundDistance(at, goal) <= kStraightLastMetres)
        heading = goal;
    const float error = LookAt(pe::Vec3(heading.x, eye->position().y, heading.z), 12);
    const bool forward = error < kWalkFacingDegrees;
    if (forward != keyForwardHeld_) {
        forward ? input_->InjectKeyDown(pe::Key::W) : input_->InjectKeyUp(pe::Key::W);
        keyForwardHeld_ = forward;
    }
    return true;
}

void Autoplay::Reload() {
    if (!FirearmWantsReload() || frames_ - shotFrame_ < kHoldAfterShotFrames) return;
    input_->InjectKeyPress(pe::Key::R);
    shotFrame_ = frames_;
}

bool Autoplay::Engage(VnAnimalsLogic& animal) {
    pe::Object* eye = world_.Find("FPSCamera");
    auto* physics = world_.Service<pe::PhysicsWorld>();
    if (!eye || !physics) return false;
    const pe::Vec3 origin = eye->position();
    const uint32_t mask = SightMask();
    // How fast the animal moves, from where it stood in the last frame this one was engaged.
    const pe::Vec3 now = animal.object().position();
    const float dt = world_.time().deltaTime;
    const pe::Vec3 animalVelocity = engagedFrame_ == frames_ - 1 && engaged_.Get() == &animal && dt > 0
                                        ? (now - engagedAt_) / dt
                                        : pe::Vec3(0);
    engaged_.Reset(&animal);
    engagedAt_ = now;
    engagedFrame_ = frames_;
    const float range = MustNotMiss() ? std::min(options_.shootingRangeMetres, kCarefulRangeMetres)
                                      : options_.shootingRangeMetres;

    // The head kills at once; the trunk and neck count double; a leg is better than nothing.
    std::vector<VnHitZone*> zones = animal.object().GetComponentsInChildren<VnHitZone>();
    std::stable_sort(zones.begin(), zones.end(), [](const VnHitZone* a, const VnHitZone* b) {
        if (a->headshot != b->headshot) return a->headshot;
        return a->Factor() > b->Factor();
    });
    std::optional<pe::Vec3> aimPoint;
    for (VnHitZone* zone : zones) {
        auto* shape = zone->object().GetComponent<pe::Collider>();
        if (!shape) continue;
        const pe::Vec3 point = zone->object().TransformPoint(shape->center());
        const pe::Vec3 line = point - origin;
        const float distance = glm::length(line);
        if (distance > range || distance < 1e-3f) continue;
        auto seen = physics->Raycast(origin, line / distance, distance + 2, mask, pe::QueryTriggers::Ignore);
        if (seen && seen->object() == &zone->object()) {
            aimPoint = point;
            break;
        }
    }
    if (!aimPoint) return false;

    StopWalking();
    // Hold the view still while the shot leaves: the aim of the frame the bullet goes decides the hit.
    if (frames_ - shotFrame_ < kHoldAfterShotFrames) return true;
    WeaponController* gun = GunHanddle::HeldFirearm();
    const bool ready = gun && gun->State() == Weapon::GunState::idle && gun->ammo.ammo > 0;
    if (ready) {
        auto onLine = physics->Raycast(origin, eye->forward(), range + 5, mask, pe::QueryTriggers::Ignore);
        pe::Object* struck = onLine ? onLine->object() : nullptr;
        // Where a miss loses the mission, the line must still be on the animal where it will be when
        // the shot leaves (it moves on in the meantime).
        if (struck && MustNotMiss()) {
            const pe::Vec3 ahead = origin - animalVelocity * kLeadSeconds;
            auto later = physics->Raycast(ahead, eye->forward(), range + 5, mask, pe::QueryTriggers::Ignore);
            if (!later || AnimalOf(later->object()) != &animal || !later->object()->GetComponent<VnHitZone>())
                struck = nullptr;
        }
        if (struck && struck->GetComponent<VnHitZone>() && AnimalOf(struck) == &animal) {
            // Where a miss loses the mission, the aim must have stayed on the animal for a few frames
            // (the view no longer swinging from the last shot's kick) before the trigger is pulled.
            if (++steadyFrames_ < (MustNotMiss() ? kSteadyFrames : 1)) return true;
            input_->InjectMousePress(0);
            shotFrame_ = frames_;
            steadyFrames_ = 0;
            return true;
        }
    }
    steadyFrames_ = 0;
    if (!ready) Reload();
    LookAt(*aimPoint, 8);
    return true;
}

void Autoplay::PlayHunt() {
    Report();
    if (finished()) return;
    const NGameMenu* menu = NGameMenu::Instance.Get();
    // Paused (the window lost the focus, say): Escape resumes, as it does for a player.
    if (menu && menu->State() == NGameMenuState::Pause && frames_ >= waitUntilFrame_) {
        input_->InjectKeyPress(pe::Key::Escape);
        waitUntilFrame_ = frames_ + kResumePauseFrames;
    }
    if (!menu || menu->State() != NGameMenuState::Normal ||
        VnWeaponEventAggregator::state != VnWeaponEventAggregator::State::normal) {
        StopWalking();
        return;
    }
    // A predator on the hunter's heels comes first, whatever the goals want.
    if (VnAnimalsLogic* attacker = Attacker()) {
        target_.Reset(attacker);
        if (Engage(*attacker)) return;
        Reload();
        LookAt(attacker->AgentPosition() + pe::Vec3(0, 1.5f, 0), 12);
        StopWalking();
        return;
    }
    if (exitOpen_) {
        if (pe::Object* door = world_.Find("ExitDoor")) WalkTowards(door->position());
        return;
    }
    SendDog();
    if (Skin()) return;
    std::vector<std::string> wanted = WantedSpecies();
    AddSkinTargets(wanted);
    VnAnimalsLogic* target = ChooseTarget(wanted);
    if (!target) {
        StopWalking();
        return;
    }
    if (Engage(*target)) return;
    Reload();
    WalkTowards(target->AgentPosition());
}

}  // namespace bot
