#pragma once
// The player's look sensitivity: set on the first-person controller from the stored "Sensivity" when the
// player is created, and changed (and stored) by the in-hunt slider.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class FirstPersonController;
}

class CrossPlatformAutoSensitivity : public pe::Component {
  public:
    static constexpr const char* kKey = "Sensivity";
    // What a player who never chose a sensitivity gets: the settings screen's own default.
    static constexpr float kDefaultSensivity = 1;

    pe::Ref<pe::FirstPersonController> FPS;

    // The stored sensitivity, or the default when none is stored (or the stored one is not a number).
    static float StoredSensivity();

    // Sets both look sensitivities to `sens` and stores it durably. A value that is not a number is
    // ignored; a negative one counts as 0.
    void ChangeSliderInGame(float sens);

    void OnCreate() override;

    std::string TypeName() const override { return "CrossPlatformAutoSensitivity"; }
};
