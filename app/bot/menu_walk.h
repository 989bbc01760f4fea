#pragma once
// The bot's way through the title and selection screens to a hunt, as a player goes: pointer clicks on the
// buttons it sees and the arrow keys on the carousels, nothing else. Each call to Step looks at the screen
// as the last frame left it and gives at most one input; the caller leaves a pause between them.
#include <string>

namespace pe {
class Input;
class Object;
class World;
}  // namespace pe

namespace bot {

// Where the walk leads: a location, one of its missions and a weapon, by number.
struct MenuTarget {
    int location = 0;
    int mission = 0;
    int weapon = 0;
    // The tutorial hunt instead, from the title's own button.
    bool tutorial = false;
};

class MenuWalk {
  public:
    MenuWalk(pe::World& world, pe::Input& input, MenuTarget target);

    // One input towards the target's hunt, on the title or the selection screen. Returns true when it gave
    // one (the caller then pauses); false when the screen is none of the walk's, or while a carousel glides.
    // A target that cannot be reached (a location or weapon too dear, a mission still locked) sets
    // stuck() instead.
    bool Step();
    // Why the walk cannot go on; empty while it can.
    const std::string& stuck() const { return stuck_; }

  private:
    bool Click(const char* name);
    // Steps the carousel `name` towards item `index`; true when it gave a key.
    bool Towards(const char* name, int index, bool& centred);
    bool Selection();

    pe::World& world_;
    pe::Input& input_;
    MenuTarget target_;
    std::string stuck_;
};

}  // namespace bot
