#pragma once
// The autoplay bot: plays the way a player does, from the title menu to the end of a mission, through the
// same input a player gives. It clicks the menu buttons with the pointer, presses Return on the briefing,
// walks with the walking keys, turns with mouse motion, shoots with the left mouse button and reloads
// with R. It may look at the world (where the animals are and which are alive, the goals, the exit's
// marker, paths on the navigation mesh, physics rays along the view) but calls no game operation.
//
// The program calls BeforeFrame() before every frame; the bot reads what the last frame left and queues
// this frame's input. It writes one line per event to `out`: "autoplay: kill <species>", "autoplay: goal
// done <key> <done>/<count>", "autoplay: exit open", "autoplay: won", "autoplay: lost (<why>)".
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/bot/menu_walk.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/nav/nav_types.h"

namespace pe {
class Input;
class Object;
class World;
}  // namespace pe
class VnAnimalsLogic;

namespace bot {

struct AutoplayOptions {
    // Frames after which the bot gives up (a loss); at 60 frames a second, ten minutes of play.
    int64_t maxFrames = 36000;
    // The bot shoots from no farther than this, and only with a clear line to the animal.
    float shootingRangeMetres = 40;
    // The hunt the bot walks the title and selection screens to.
    MenuTarget menuTarget;
};

class Autoplay {
  public:
    Autoplay(pe::World& world, std::ostream& out, AutoplayOptions options = {});
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Reads the world as the last frame left it and queues this frame's input.
    void BeforeFrame();
    // True once the mission is won or lost (or the bot gave up); the program should then stop.
    bool finished() const { return result_.has_value(); }
    // 0 for a win, 1 for a loss or giving up; 1 while unfinished.
    int exitCode() const { return result_.value_or(1); }

  private:
    void Finish(bool won, const std::string& why);
    // The menus and the briefing: clicks and keys, a few frames apart.
    void Menus();
    bool ClickIfShown(const char* objectName);
    // The hunt: reports, then the goal of this frame (exit or animal) and the input towards it.
    void PlayHunt();
    void Report();
    std::vector<std::string> WantedSpecies() const;
    VnAnimalsLogic* ChooseTarget(const std::vector<std::string>& wanted);
    // The nearest animal attacking the hunter, within reach of being shot first; null when none is.
    VnAnimalsLogic* Attacker() const;
    // True when a missed shot loses the mission (a required no-miss goal).
    bool MustNotMiss() const;
    // Walks the navigation mesh towards `goal`; returns false when there is no way.
    bool WalkTowards(const pe::Vec3& goal);
    void StopWalking();
    // Turns the view towards `point` this frame; returns the remaining error in degrees.
    float LookAt(const pe::Vec3& point, float maxStepDegrees);
    // Aims at the best visible hit zone of `animal` and shoots when the view's ray is on it; false when no
    // zone is in sight from here.
    bool Engage(VnAnimalsLogic& animal);
    void Reload();
    pe::Vec2 DegreesPerPixel() const;
    // Skins and the backpack (autoplay_skin.cpp): the species a kill is still wanted of for a skin goal,
    // and this frame's walk to a carcass worth skinning (or to the back door while the backpack is full);
    // false when there is nothing to skin.
    void AddSkinTargets(std::vector<std::string>& wanted) const;
    bool Skin();
    // Sends the dog (Q) towards the animals where the map has one, now and then.
    void SendDog();

    pe::World& world_;
    std::ostream& out_;
    AutoplayOptions options_;
    pe::Input* input_ = nullptr;
    std::unique_ptr<MenuWalk> menuWalk_;
    std::optional<int> result_;
    int64_t frames_ = 0;
    int64_t waitUntilFrame_ = 0;  // menus: the next action after this frame
    bool exitOpen_ = false;
    bool killed_ = false;  // the hunter was bitten (seen in the hub's death state)
    std::vector<pe::Ref<VnAnimalsLogic>> seenDead_;
    std::vector<bool> goalsDone_;
    pe::Ref<VnAnimalsLogic> target_;
    // Walking.
    bool keyForwardHeld_ = false;
    pe::NavPath path_;
    pe::Vec3 pathGoal_{0};
    double pathPlannedAt_ = -1e9;
    pe::Vec3 progressAt_{0};
    double progressCheckedAt_ = 0;
    bool strafing_ = false;
    int64_t strafeUntilFrame_ = 0;
    // Shooting.
    int64_t shotFrame_ = -1000;        // the last trigger pull or reload
    int steadyFrames_ = 0;             // frames in a row the aim has been on the animal
    pe::Ref<VnAnimalsLogic> engaged_;  // the animal aimed at, where it stood and when
    pe::Vec3 engagedAt_{0};
    int64_t engagedFrame_ = -1;
    // Skinning and the dog.
    int64_t usedFrame_ = -1000;  // the last press of E
    int64_t dogSentFrame_ = -100000;
};

}  // namespace bot
