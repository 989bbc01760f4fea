#pragma once
// The pick-up marker of a downed animal: an icon near the carcass that the player taps (or presses E, or
// simply reaches with automatic pick-up) to use it. The use raises a configured event: the animal's
// harvest. Switched on when the animal dies.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace pe {
struct Sprite;
}

class Useable : public pe::Component {
  public:
    bool hidden = false;
    float minSize = 0;  // icon side in pixels far away (5 % of the screen height)
    float maxSize = 0;  // and close up (15 %)
    float scale = 10;   // the distance over which the icon shrinks
    std::shared_ptr<const pe::Sprite> iconMobile;
    std::shared_ptr<const pe::Sprite> iconStandalone;
    std::shared_ptr<const pe::Sprite> iconFull;  // drawn instead while the scene's backpack is full
    float Radius = 4;                            // use distance
    bool HideWhenUsed = true;
    bool UseAutoPickUp = false;
    pe::SceneEvent<> onUse;
    bool isDisabled = false;
    bool k = false;  // an automatic use has fired during the current approach

    Useable();

    // The icon of the running platform.
    std::shared_ptr<const pe::Sprite> Icon() const;

    virtual void OnIconClick() { OnUse(); }
    virtual void OnUse();

    void OnCreate() override;
    void OnEnable() override;
    void OnGUI() override;
};
