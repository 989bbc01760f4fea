#pragma once
// The scope's black-out transition on entering and leaving the zoom, for weapons that have a scope.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class VnScope : public pe::Component {
  public:
    struct Scope {
        std::vector<bool> enableScope;  // by weapon number
    };

    static inline pe::Ref<VnScope> instance;

    bool oscuramento = false;  // a black-out transition is pending
    bool zooming = false;
    Scope enable;
    int32_t weaponIndex = 0;

    void OnCreate() override { instance = this; }
    // `zoom` is the previous zoom flag: false when the view has just entered the zoom.
    void PlayOscuramento(bool zoom);
    // A new weapon starts unzoomed.
    void SetWeaponIndex(int32_t index);
};
