#pragma once
// The backpack of a mission hunt: skinning a carcass puts one skin into it (while there is room), the
// panel fades in with its filling bar and a message, and the back door of the vehicle empties it. While a
// skin is taken or the backpack emptied, the weapon hub freezes the player's input.
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/carcass_bag.h"
#include "game/core/state/world_static.h"

namespace pe {
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace pe

class VnBagControll : public CarcassBag {
  public:
    struct Interface {
        pe::Ref<pe::CanvasGroup> backpack;  // the panel
        pe::Ref<pe::Image> progress;        // the filling bar
        pe::Ref<pe::Image> message;         // carries no behaviour
        float alphaSpeed = 2;               // alpha change per second of the panel fades
        float progressSpeed = 1;            // fill change per second of the bar
    };

    // Seconds from skinning to the carcass's removal.
    static constexpr float kCarcassSeconds = 1.5f;

    float slots = 3;  // capacity: the selected backpack number + 3
    float items = 0;
    float doneItem = 0;  // skins delivered in this hunt
    pe::Ref<pe::Label> capacityText;
    pe::Ref<pe::Object> PickUpMassage;   // while the backpack is not full
    pe::Ref<pe::Object> BagDoneMassage;  // when it is full
    Interface backpackInterface;
    bool pickup = false;  // emptied once: every panel cycle then closes the back door

    VnBagControll();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Skins the animal when there is room; a full backpack only shows the panel. Nothing is skinned once
    // the player is dead or the hunt is no longer being played.
    bool AddToBackpack(HuntedAnimal& animal) override;
    bool IsFull() const override { return items >= slots; }
    void AddToBackpack(float value);
    void FreeBackpack();

  private:
    void RestartDisplay();
    pe::Routine ChangeDisplay();
    pe::Routine PanelCycle();
    void StopPanel();
    void StartPanelCycle();
    // The back door's marker shows while the backpack is full.
    void ShowBackDoor();
    void ShowCapacity();

    uint64_t display_ = 0;
    uint64_t cycle_ = 0;
};
