#pragma once
// A spawn point of a rifle hunt: an animal placed here takes this object's position and rotation.
#include "engine/core/component.h"

class Pointer : public pe::Component {
  public:
    // Designer's marks; they carry no behaviour.
    bool spawn = false;
    bool move = false;
};
