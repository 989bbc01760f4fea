#pragma once
// The result screen's choice of restart button, and the developer's space-bar click.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace pe {
class Button;
class Object;
}  // namespace pe

// Shows the free restart where a restart costs nothing (unlimited energy, or the next step of the last
// missions, which leads back to the menu), and otherwise the restart that spends one unit.
class RestartEnergyButton : public pe::Component {
  public:
    // The mission past which the next-level button leads back to the main menu.
    static constexpr int32_t kLastChargedLevel = 3;

    bool isNextLevelButton = false;
    pe::Ref<pe::Object> restartButton;        // free
    pe::Ref<pe::Object> restartEnergyButton;  // spends a unit first
    // What a paid restart does once its unit is spent: bound in the scene to the screen's restart.
    pe::SceneEvent<> onPaidRestart;

    RestartEnergyButton();

    // Which of the two shows now; true: the free one.
    bool FreeRestart() const;
    // Bound to restartEnergyButton: spends one unit and restarts, once; with no energy the energy
    // counter's failure feedback plays and nothing restarts.
    void SpendAndRestart();

    void OnEnable() override;

  private:
    bool restarting_ = false;
};

// A developer aid: while it exists, the space bar clicks its button.
class TestEnergyButton : public pe::Component {
  public:
    pe::Ref<pe::Button> button;

    void OnUpdate() override;
};
