#pragma once
// The hunt interface's bindings to the weapon hub for the displays that listen to nothing themselves: a
// fired shot kicks the crosshair (flashing the hit marker on a hit) and starts the shot button's sweep; a
// weapon put in the hands gives the crosshair that weapon's parts. Bound while enabled.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ShootButton;
class VnAimControll;

class VnHudBindings : public pe::Component {
  public:
    pe::Ref<VnAimControll> aim;
    pe::Ref<ShootButton> shotButton;

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "VnHudBindings"; }

  private:
    void OnShot(bool hit);
    void OnWeapon(int32_t index);
};
