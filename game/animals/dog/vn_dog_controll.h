#pragma once
// The tracking dog. So far only what the animals need of it: the list of living animals it may lead to,
// which each animal joins on its first frame and leaves at its death.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Object;
}

class VnDogControll : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<VnDogControll>> instance;

    // The living animals' agent nodes; created empty.
    std::vector<pe::Ref<pe::Object>> targetsAttack;

    void OnCreate() override { instance = this; }
    std::string TypeName() const override { return "VnDogControll"; }
};
