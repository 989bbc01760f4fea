#pragma once
// Puts the current level's own interface (the template "Interface/new/" + the level's logic interface name)
// under this object when the level starts.
#include "engine/core/component.h"

class VnLogicLoader : public pe::Component {
  public:
    static constexpr const char* kInterfaceFolder = "Interface/new/";

    // Creates the interface of level record Levels::instance->level[ThisLevel]; a missing record or
    // template is logged and nothing is created.
    void OnStart() override;
};
