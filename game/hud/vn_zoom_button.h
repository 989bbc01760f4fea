#pragma once
// The zoom button's two looks (zoomed, not zoomed), and whether the weapon in hand shows it at all.
// Follows the weapon hub while enabled.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/state/world_static.h"

namespace pe {
class Image;
struct Sprite;
}  // namespace pe

class VnZoomButton : public pe::Component {
  public:
    struct Scope {
        std::vector<bool> enableScope;  // by weapon number: the weapon shows the zoom button
    };

    static inline WorldStatic<pe::Ref<VnZoomButton>> instance;

    Scope enable;
    pe::Ref<pe::Image> zoomButton;
    std::shared_ptr<const pe::Sprite> active;    // shown while zoomed
    std::shared_ptr<const pe::Sprite> inActive;  // shown while not zoomed
    int32_t weaponIndex = 0;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    // `value` is the previous zoom flag: true when the zoom has just ended.
    void SwichButton(bool value);
    // Shows the button exactly when the weapon in hand has an entry true in `enable`.
    void SwichButton();
    void SetWeaponIndex(int32_t index);

    std::string TypeName() const override { return "VnZoomButton"; }
};
