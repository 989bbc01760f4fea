/*
 * Plays the survival levels one after another as a state machine stepped once a frame. BeforeFrame
 * first deals with the briefing, then hands the frame to Play inside the survival scene or to
 * Menus anywhere else. Play follows the menu state, and in normal play picks the nearest zombie,
 * lets Engage aim and fire, and otherwise turns or walks towards it. All pauses compare frames_
 * with a stored frame number: waitUntilFrame_ for menus, shotFrame_ for shots and reloads.
 */
#include "app/bot/zombies.h"

#include "app/bot/menu_walk.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

#include "app/bot/bot_steering.h"
#include "app/bot/bot_view.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_system.h"
#include "game/animals/zombie_control.h"
#include "game/core/vn_game_setting.h"
#include "game/level/vn_game_logic.h"
#include "game/level/vn_level_info.h"
#include "game/menus/n_game_menu.h"
#include "game/weapons/gun_handdle.h"
#include "game/weapons/weapon_controller.h"

namespace bot {

namespace {

constexpr const char* kSurvivalScene = "Zombie_Survival";
// Frames between two menu actions, and between a shot and the next look.
constexpr int64_t kMenuPauseFrames = 20;
constexpr int64_t kHoldAfterShotFrames = 8;
constexpr float kTurnFraction = 0.5f;
// With no zombie in sight the view sweeps round, this many degrees a frame.
constexpr float kSweepDegrees = 3;

const char* ModeName(int mode) { return mode == 0 ? "time" : mode == 1 ? "kills" : "waves"; }

}  // namespace

ZombieAutoplay::ZombieAutoplay(pe::World& world, std::ostream& out, ZombieAutoplayOptions options)
    : world_(world), out_(out), options_(options), input_(world.Service<pe::Input>()) {}

void ZombieAutoplay::Finish(bool won, const std::string& why) {
    if (result_) return;
    // Lets go of W first, since BeforeFrame does nothing after the result is set and the key would
    // stay down.
    Walk(false);
    out_ << (won ? std::string("autoplay: won") : "autoplay: lost (" + why + ")") << std::endl;
    result_ = won ? 0 : 1;
}

void ZombieAutoplay::BeforeFrame() {
    if (finished()) return;
    if (!input_) return Finish(false, "no input");
    // Menu and briefing frames count too, so the limit covers the whole session and not one level.
    if (++frames_ > options_.maxFrames) return Finish(false, "gave up");
    if (world_.Find("Briefing/BriefingPanel/NextButton")) {
        if (frames_ >= waitUntilFrame_) {
            input_->InjectKeyPress(pe::Key::Return);
            waitUntilFrame_ = frames_ + kMenuPauseFrames;
        }
        return;
    }
    // Both instances must exist, because Play dereferences them without a test.
    if (world_.activeScene().name() == kSurvivalScene && VnGameLogic::instance && NGameMenu::Instance) {
        Play();
        return;
    }
    // Leaving the level clears the flag, so the next entry announces its level and counts kills
    // from 0 again.
    inLevel_ = false;
    Menus();
}

bool ZombieAutoplay::Click(const char* objectName) {
    if (!ClickIfShown(world_, objectName)) return false;
    waitUntilFrame_ = frames_ + kMenuPauseFrames;
    return true;
}

// The title and the selection screen, as a player goes through them: the survival location, the level, the
// weapon in hand.
void ZombieAutoplay::Menus() {
    if (frames_ < waitUntilFrame_) return;
    // The title knows no mission table yet: its Play leads to the screen that does.
    if (world_.activeScene().name() == "menu") {
        Click("PlayButton");
        return;
    }
    // The table is searched once; the location and the number of levels found are kept for the
    // later levels.
    if (location_ < 0) {
        const VnLevelInfo* table = VnLevelInfo::instance.Get();
        if (!table) return;
        for (std::size_t i = 0; i < table->location.size(); ++i)
            if (table->location[i].scene == kSurvivalScene) {
                location_ = static_cast<int>(i);
                levels_ = static_cast<int>(table->location[i].mission.size());
            }
        if (location_ < 0 || levels_ == 0) return Finish(false, "the mission table has no zombie level");
    }
    // A new walk each time is enough, as it reads its place from the screen. Aiming at the weapon
    // already in hand keeps the current choice.
    MenuWalk walk(world_, *input_,
                  {.location = location_, .mission = level_, .weapon = VnGameSetting::Gun()});
    if (walk.Step()) waitUntilFrame_ = frames_ + kMenuPauseFrames;
    if (!walk.stuck().empty()) Finish(false, walk.stuck());
}

// Nearest on the ground plane, whether visible or not; Engage decides about sight. Empty
// references and dead zombies are passed over.
ZombieControl* ZombieAutoplay::ChooseTarget() {
    VnGameLogic& mode = *VnGameLogic::instance;
    pe::Object* player = mode.Player();
    if (!player) return nullptr;
    ZombieControl* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& ref : mode.enemyScene) {
        auto* zombie = ref ? ref->GetComponent<ZombieControl>() : nullptr;
        if (!zombie || !zombie->Alive()) continue;
        const float d = GroundDistance(ref->position(), player->position());
        if (d < bestDistance) bestDistance = d, best = zombie;
    }
    target_.Reset(best);
    return best;
}

// Returns true whenever a part of the zombie is in sight and range, even if this frame only waits
// or turns. Play then leaves the frame alone; false sends it on to face or approach the zombie.
bool ZombieAutoplay::Engage(ZombieControl& zombie) {
    pe::Object* eye = world_.Find("FPSCamera");
    auto* physics = world_.Service<pe::PhysicsWorld>();
    pe::Object* zones = zombie.hitZones.Get();
    if (!eye || !physics || !zones) return false;
    const pe::Vec3 origin = eye->position();
    WeaponController* gun = GunHanddle::HeldFirearm();
    const uint32_t mask = gun ? gun->layerMask : pe::LayerMask::kEverything;
    std::optional<pe::Vec3> aimPoint;
    pe::Object* aimed = nullptr;
    // The head is tried first, and the body only when the head is hidden or out of range.
    for (const char* part : {"Head", "Body"}) {
        pe::Object* zone = zones->FindChild(part);
        if (!zone) continue;
        const pe::Vec3 point = zone->position();
        const pe::Vec3 line = point - origin;
        const float distance = glm::length(line);
        // The lower bound keeps the division by `distance` below from running on a length near
        // zero.
        if (distance > Range() || distance < 1e-3f) continue;
        // The ray runs 2 metres past the zone's centre, and the zone must be the first thing
        // struck. A wall or another zombie in between makes this part count as hidden.
        auto seen = physics->Raycast(origin, line / distance, distance + 2, mask, pe::QueryTriggers::Ignore);
        if (seen && seen->object() == zone) {
            aimPoint = point;
            aimed = zone;
            break;
        }
    }
    if (!aimPoint) return false;
    Walk(false);
    // The view rests for 8 frames after a shot or a reload key, with no turning and no second
    // press.
    if (frames_ - shotFrame_ < kHoldAfterShotFrames) return true;
    const bool ready = gun && gun->State() == Weapon::GunState::idle && gun->ammo.ammo > 0;
    if (ready) {
        // This second ray follows the view as it stands now, not the line to the target, so it
        // tells what a shot would strike.
        auto onLine = physics->Raycast(origin, eye->forward(), options_.shootingRangeMetres + 5, mask,
                                       pe::QueryTriggers::Ignore);
        pe::Object* struck = onLine ? onLine->object() : nullptr;
        // Only on the part aimed at: a head shot fells a zombie, a leg only slows it.
        if (struck && struck == aimed) {
            input_->InjectMousePress(0);
            shotFrame_ = frames_;
            // Fires without turning in the same frame, so the shot goes where the ray was just
            // tested.
            return true;
        }
    }
    if (!ready) Reload();
    // Half the error a frame, capped at 10 degrees: an error of 40 closes by 10, one of 8 by 4.
    LookTowards(world_, *input_, *aimPoint, kTurnFraction, 10);
    return true;
}

// Against the clock the rounds must last: the bot lets the zombies come near, where it does not miss.
float ZombieAutoplay::Range() const {
    return VnGameSetting::Type() == 0 ? options_.closeRangeMetres : options_.shootingRangeMetres;
}

void ZombieAutoplay::Walk(bool forward) {
    // Sends only changes, so W gets one key-down and one key-up for each stretch walked.
    if (!input_ || forward == walking_) return;
    forward ? input_->InjectKeyDown(pe::Key::W) : input_->InjectKeyUp(pe::Key::W);
    walking_ = forward;
}

void ZombieAutoplay::Reload() {
    if (!FirearmWantsReload() || frames_ - shotFrame_ < kHoldAfterShotFrames) return;
    input_->InjectKeyPress(pe::Key::R);
    // Shares the shot's timer, which keeps R from being pressed again on each frame before the gun
    // leaves its idle state.
    shotFrame_ = frames_;
}

void ZombieAutoplay::Play() {
    VnGameLogic& mode = *VnGameLogic::instance;
    if (!inLevel_) {
        inLevel_ = true;
        killsSeen_ = 0;
        out_ << "autoplay: level " << level_ + 1 << " " << ModeName(VnGameSetting::Type()) << " "
             << VnGameSetting::Parameter() << std::endl;
    }
    // Catches up with the game's counter: if two zombies fell since the last look, two lines are
    // written.
    for (; killsSeen_ < mode.KillZombie; ++killsSeen_) out_ << "autoplay: kill zombie" << std::endl;
    const NGameMenu& menu = *NGameMenu::Instance;
    switch (menu.State()) {
        case NGameMenuState::Win:
            Walk(false);
            if (frames_ < waitUntilFrame_) return;
            if (!mode.RewardPaid()) return;  // the result screen is still to come
            if (!wonLogged_) {
                out_ << "autoplay: level " << level_ + 1 << " won" << std::endl;
                wonLogged_ = true;
                // Checked before any click, so the last level ends the run on its result screen.
                if (level_ + 1 >= levels_) return Finish(true, "");
            }
            // The win panel's way to the menus; the next level starts from there.
            if (Click("WinMenuButton") || Click("MenuButton")) {
                // Moves on only once a click was given. That click also set the pause, so the win
                // screen still showing in the next frames does not count a second level.
                ++level_;
                wonLogged_ = false;
            }
            return;
        case NGameMenuState::Loss:
            return Finish(false, "killed in level " + std::to_string(level_ + 1));
        case NGameMenuState::Pause:
            if (frames_ >= waitUntilFrame_) {
                input_->InjectKeyPress(pe::Key::Escape);
                waitUntilFrame_ = frames_ + kMenuPauseFrames;
            }
            return;
        case NGameMenuState::Normal:
            break;
        default:
            return;
    }
    // The level is decided but the menu state has not changed yet, so the bot only stands still.
    if (mode.gameEnd) return Walk(false);
    ZombieControl* zombie = ChooseTarget();
    if (!zombie) {
        // Nothing about: look round for the next, with the weapon ready.
        Walk(false);
        Reload();
        if (pe::Object* eye = world_.Find("FPSCamera")) {
            // A point 10 metres ahead and 10 * tan(3°), about 0.52 metres, to the right lies 3
            // degrees off a level view. Taking the eye's own height brings a tilted view back to
            // level.
            const pe::Vec3 side = eye->position() + eye->forward() * 10.0f +
                                  eye->right() * (10.0f * std::tan(kSweepDegrees * pe::kDegToRad));
            LookTowards(world_, *input_, pe::Vec3(side.x, eye->position().y, side.z), 1, kSweepDegrees);
        }
        return;
    }
    if (Engage(*zombie)) return;
    Reload();
    // Out of range or hidden: face it, and walk up to it while it stands far off.
    pe::Object* eye = world_.Find("FPSCamera");
    // Aims 1.5 metres above the zombie's origin.
    const pe::Vec3 at = zombie->object().position() + pe::Vec3(0, 1.5f, 0);
    // The error returned is from before this turn. For a kill count with the default range, W is
    // held only beyond 32 * 0.8 = 25.6 metres and while the error is under 25 degrees, so the bot
    // does not walk off sideways.
    const float error = LookTowards(world_, *input_, at, kTurnFraction, 12);
    // Against the clock they all come to him; for a kill count he goes to those that stand.
    const bool far = VnGameSetting::Type() == 1 && eye &&
                     GroundDistance(eye->position(), at) > options_.shootingRangeMetres * 0.8f;
    Walk(far && error < 25);
}

}  // namespace bot
