#pragma once
// Putting the player at the start of a level.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Object;
}

// When created: moves the scene's first player here and removes any further players; with no player in
// the scene and `spawnPlayerToStart` set, creates "Prefabs/Player/" + `spawnObject` here.
class VnStartPoint : public pe::Component {
  public:
    // Players are found by this tag (the player template carries it).
    static constexpr const char* kPlayerTag = "Player";

    bool spawnPlayerToStart = false;
    std::string spawnObject;

    void OnCreate() override;
};

// On its first frame: moves the configured player here.
class StartPoint : public pe::Component {
  public:
    pe::Ref<pe::Object> player;

    void OnStart() override;
};
