#pragma once
// The zombie bot (`--autoplay zombies`): plays every zombie level of the mission table in turn, the way a
// player does. It picks the survival location and the level on the mission panel with the pointer, starts
// the briefing with Return, and in the level turns the view with mouse motion onto the nearest zombie,
// shoots with the left mouse button, reloads with R and walks up with W to zombies that stand too far; at
// the result screen it clicks Menu and goes on to the next level. It calls no game operation.
//
// One line per event: "autoplay: level <n> <mode>", "autoplay: kill zombie", "autoplay: level <n> won",
// "autoplay: won" once every level is won, or "autoplay: lost (<why>)".
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace pe {
class Input;
class Object;
class World;
}  // namespace pe
class ZombieControl;

namespace bot {

struct ZombieAutoplayOptions {
    // Frames after which the bot gives up: forty minutes of play at 60 frames a second.
    int64_t maxFrames = 144000;
    // The bot shoots from no farther than this, and walks up to zombies beyond it.
    float shootingRangeMetres = 32;
    // In a level against the clock it holds its fire until they are this near.
    float closeRangeMetres = 18;
};

class ZombieAutoplay {
  public:
    ZombieAutoplay(pe::World& world, std::ostream& out, ZombieAutoplayOptions options = {});
    ZombieAutoplay(const ZombieAutoplay&) = delete;
    ZombieAutoplay& operator=(const ZombieAutoplay&) = delete;

    // Reads the world as the last frame left it and queues this frame's input.
    void BeforeFrame();
    bool finished() const { return result_.has_value(); }
    // 0 once every zombie level is won; 1 for a loss, giving up, or unfinished.
    int exitCode() const { return result_.value_or(1); }

  private:
    void Finish(bool won, const std::string& why);
    void Menus();
    bool Click(const char* objectName);
    void Play();
    ZombieControl* ChooseTarget();
    // Aims at the zombie's head (or body) and shoots once the view's ray is on it; false when no part of it
    // is in sight and range.
    bool Engage(ZombieControl& zombie);
    float Range() const;
    void Walk(bool forward);
    void Reload();

    pe::World& world_;
    std::ostream& out_;
    ZombieAutoplayOptions options_;
    pe::Input* input_ = nullptr;
    std::optional<int> result_;
    int64_t frames_ = 0;
    int64_t waitUntilFrame_ = 0;
    // The survival location in the mission table, and the level being played.
    int location_ = -1;
    int levels_ = 0;
    int level_ = 0;
    bool inLevel_ = false;
    bool wonLogged_ = false;
    int killsSeen_ = 0;
    pe::Ref<ZombieControl> target_;
    bool walking_ = false;
    int64_t shotFrame_ = -1000;
};

}  // namespace bot
