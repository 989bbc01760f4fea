#pragma once
// The crosshair: the centre image in the shape and colour chosen in the graphics settings, and the parts
// around it, which spread while the player walks, kick out on a shot and come back by a fixed step a
// frame; the hit marker flashes on a hit and fades.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/state/world_static.h"

namespace pe {
class CanvasGroup;
class Image;
class Object;
struct Sprite;
}  // namespace pe

class VnAimControll : public pe::Component {
  public:
    struct Aim {
        pe::Ref<pe::Object> aim;  // one crosshair part
        pe::Vec3 from{0};         // local position at rest
        pe::Vec3 to{0};           // local position when spread
        pe::Vec3 Shot{0};         // local position of the kick
        float speed = 1;          // design units a frame
    };
    struct Aims {
        std::vector<Aim> aim;
    };

    // Movement stick deflection beyond which the crosshair spreads.
    static constexpr float kMovingAxis = 0.25f;

    // The first one created.
    static inline WorldStatic<pe::Ref<VnAimControll>> instance;

    std::vector<Aims> aims;  // by weapon number
    pe::Ref<pe::CanvasGroup> hitImage;
    bool AinActive = false;  // the player is moving
    int32_t weaponIndex = 0;
    pe::Ref<pe::Image> newAim;
    std::vector<std::shared_ptr<const pe::Sprite>> aimSprite;
    std::vector<pe::Color> aimColor;

    VnAimControll();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The kick of a shot; `hit` flashes the hit marker.
    void SetAim(bool hit);
    // Every part at the centre.
    void SetActive();
    void SetWeaponIndex(int32_t index) { weaponIndex = index; }

    std::string TypeName() const override { return "VnAimControll"; }

  private:
    std::vector<Aim>* Parts();
};
