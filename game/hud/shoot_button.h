#pragma once
// The cooldown sweep on the shot button: a radial fill that runs from empty to full after a shot or a
// reload, then clears. Each step of the sweep adds the frame's game time to the fill and then waits
// reloadSpeed / 100 s (after a reload) or shotSpeed / 100 s (after a shot), so a sweep lasts about
// max(1, speed / 100 × frames a second) seconds; at time scale 0 it stands still.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/state/world_static.h"

namespace pe {
class Image;
}

class ShootButton : public pe::Component {
  public:
    // The first one created.
    static inline WorldStatic<pe::Ref<ShootButton>> Instance;

    pe::Ref<pe::Image> reloadImage;  // radial fill
    std::vector<float> reloadSpeed;  // by weapon number
    std::vector<float> shotSpeed;    // by weapon number
    int32_t weaponIndex = 0;
    bool isReload = false;

    ShootButton();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the sweep: after a reload when `rel`, after a shot otherwise.
    void Reload(bool rel);
    void SetWeaponIndex(int32_t index) { weaponIndex = index; }

    std::string TypeName() const override { return "ShootButton"; }

  private:
    pe::Routine Sweep();
    double StepWaitSeconds() const;
};
