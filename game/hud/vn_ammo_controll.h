#pragma once
// The ammunition text ("5 / 10"), as the weapon publishes it every frame. Follows the weapon hub while
// enabled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}

class VnAmmoControll : public pe::Component {
  public:
    pe::Ref<pe::Label> AmmoLabel;

    void OnEnable() override;
    void OnDisable() override;
    void SetGunAmmo(const std::string& value);

    std::string TypeName() const override { return "VnAmmoControll"; }
};
