#pragma once
// The scope's black-out transition on entering and leaving the zoom, for weapons that have a scope, and
// the crosshair that fades out while the view is zoomed through a scope (the lens has its reticle). A
// weapon zoomed over open sights keeps the crosshair, and its model is hidden while zoomed so that the
// receiver does not cover the view.
//
// Zooming in with a scoped weapon blacks the screen out over about ten frames, then shows the scope
// overlay at once and opens the view up again behind it over about ten more; zooming out removes both at
// once. Follows the weapon hub while enabled.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/scope_blackout.h"
#include "game/core/state/world_static.h"

namespace pe {
class CanvasGroup;
}

class VnScope : public ScopeBlackout {
  public:
    struct Scope {
        std::vector<bool> enableScope;  // by weapon number
    };

    static inline WorldStatic<pe::Ref<VnScope>> instance;

    bool oscuramento = false;  // a black-out transition is pending
    bool zooming = false;
    Scope enable;
    int32_t weaponIndex = 0;
    pe::Ref<pe::CanvasGroup> cieco;  // full-screen black-out
    pe::Ref<pe::CanvasGroup> scope;  // the scope overlay
    pe::Ref<pe::CanvasGroup> aim;    // the crosshair

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // `zoom` is the previous zoom flag: false when the view has just entered the zoom. A weapon without a
    // scope zooms too (the crosshair fades), but never blacks out.
    void PlayOscuramento(bool zoom) override;
    // A new weapon starts unzoomed.
    void SetWeaponIndex(int32_t index);
    bool HasScope() const;

    std::string TypeName() const override { return "VnScope"; }

  private:
    void ScopeStep();
    void ShowOpenSightModel();
    bool clearNextFrame_ = false;  // the overlay showed: the transition ends on the next frame
};
