#pragma once
// The backpack of a mission hunt as the player meets it: the panel (filling bar, capacity, the message to
// pick up more or that it is full, and the warning that skins still carried are lost with the hunt), the
// backpack itself, the marker over the truck's back door while the backpack is full, and the exit door's
// notice naming the goals still missing.
#include <string>

#include "content/scenes/hunt_scenes.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}

namespace content {

namespace names {
inline constexpr const char* kBackpack = "Backpack";  // VnBagControll
inline constexpr const char* kBackpackPanel = "BackpackPanel";
inline constexpr const char* kBackpackBar = "BackpackBar";
inline constexpr const char* kBackpackCapacity = "BackpackCapacity";
inline constexpr const char* kBackpackPickUpMessage = "BackpackPickUpMessage";
inline constexpr const char* kBackpackFullMessage = "BackpackFullMessage";
inline constexpr const char* kBackDoorMarker = "BackDoorMarker";
inline constexpr const char* kBackDoor = "BackDoorTrigger";
inline constexpr const char* kMissingGoals = "MissingGoals";
}  // namespace names

// At the exit door of an unfinished mission: shows which required goals are still missing for a few
// seconds ("Still missing: Kill Triceratops 1/2, Skin animals 0/2").
class ExitDoorNotice : public pe::Component {
  public:
    static constexpr double kShowSeconds = 4;
    pe::Ref<pe::Label> label;

    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "ExitDoorNotice"; }

    // The text for the mission now; empty when nothing required is missing.
    static std::string MissingGoalsText();

  private:
    void OnExitDoor(bool inside);
};

// Adds the backpack, its panel, the back door's marker and the exit door's notice to a mission scene.
void AddBackpack(pe::Scene& scene, const hunt_kit::Interface& ui, const hunt_kit::Camp& camp);

}  // namespace content
