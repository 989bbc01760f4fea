#pragma once
// The reload button: shown while the magazine of a weapon that uses it is not full. Follows the weapon hub
// while enabled.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Object;
}

class VnShowReloadedButton : public pe::Component {
  public:
    struct Scope {
        std::vector<bool> enableScope;  // by weapon number: the weapon uses the reload button
    };

    Scope enable;
    pe::Ref<pe::Object> reloadedButton;
    int32_t weaponIndex = 0;

    void OnEnable() override;
    void OnDisable() override;

    // `value`: the magazine is not full.
    void ShowReloadButton(bool value);
    // A new weapon starts with the button hidden, until the weapon says otherwise.
    void SetWeaponIndex(int32_t index);

    std::string TypeName() const override { return "VnShowReloadedButton"; }
};
