#pragma once
// The hunt's interface parts that stand aside while the hunt is not being played: while the in-game menu
// is paused, won, lost or loading, and while the weapon hub is not in its normal state (the bullet flight,
// the skinning, the backpack, the death).
//
// Both conditions are read together each time either changes, so a hub that goes back to normal while the
// game stays paused does not bring the part back over the pause screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/events/channels.h"
#include "game/core/hunt_menu.h"

namespace pe {
class CanvasGroup;
class Object;
}  // namespace pe

// True while the player is hunting: the in-game menu (when the scene has one) and the weapon hub are both
// in their normal states.
bool HuntInPlay();

// Listens to the two hubs while switched on, and re-reads both when switched on again.
class PlayStateListener : public pe::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

  protected:
    // Called with the current answer of HuntInPlay whenever it may have changed.
    virtual void Apply(bool inPlay) = 0;

  private:
    void OnWeaponState(WeaponHubState);
    void OnMenuState(NGameMenuState);
};

// Switches another component on while the hunt is played and off otherwise.
class DisabledObjectInterface : public PlayStateListener {
  public:
    pe::Ref<pe::Component> enabled;

  protected:
    void Apply(bool inPlay) override;
};

// Shows a fading group (G, or the one on its own object) while the hunt is played, and makes it
// transparent otherwise.
class DisabledInterface : public PlayStateListener {
  public:
    pe::Ref<pe::CanvasGroup> G;

  protected:
    void Apply(bool inPlay) override;
};

// Hides its objects while it is switched on (its own object shown) and shows them again when it is
// switched off.
class EnabDisab : public pe::Component {
  public:
    std::vector<pe::Ref<pe::Object>> objects;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool shown);
};
