#include "game/weapons/vn_scope.h"

void VnScope::PlayOscuramento(bool zoom) {
    bool hasScope = weaponIndex >= 0 && weaponIndex < static_cast<int32_t>(enable.enableScope.size()) &&
                    enable.enableScope[static_cast<std::size_t>(weaponIndex)];
    if (!hasScope) return;
    oscuramento = true;
    zooming = !zoom;
}

void VnScope::SetWeaponIndex(int32_t index) {
    weaponIndex = index;
    PlayOscuramento(true);
}
