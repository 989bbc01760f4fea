#pragma once
// Raises its configured event whenever it is enabled.
#include "engine/core/component.h"
#include "engine/core/signal.h"

class RewardUtility : public pe::Component {
  public:
    pe::SceneEvent<> onEnable;

    void OnEnable() override { onEnable.Invoke(); }
};
