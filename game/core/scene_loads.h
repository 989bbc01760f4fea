#pragma once
// The scene loader as the level list reaches it: a world service that the loader adds to every world it is
// bound to, so the level folder starts a hunt's scene without knowing the menus.
#include <string>

#include "engine/core/world.h"

class SceneLoads : public pe::WorldService {
  public:
    // Loads `sceneName` the way every plain scene change goes: through the loading scene.
    virtual void LoadScene(const std::string& sceneName) = 0;
};
