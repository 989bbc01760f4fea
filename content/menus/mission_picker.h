#pragma once
// The main menu's hunt chooser: steps through the locations and missions of the mission table, shows the
// choice, and starts the chosen mission behind its briefing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Label;
}
class MissionInfo;
class StarsLevel;

namespace content {

class MissionPicker : public pe::Component {
  public:
    pe::Ref<pe::Label> locationLabel;
    pe::Ref<pe::Label> missionLabel;
    pe::Ref<StarsLevel> stars;     // the best result of the mission shown, revealed again on each change
    pe::Ref<MissionInfo> details;  // the goals of the mission shown

    MissionPicker();

    // The star key under which the best result of a mission is kept.
    static std::string StarKey(int location, int mission);

    // Step through the table, wrapping around at either end.
    void NextLocation() { StepLocation(1); }
    void PrevLocation() { StepLocation(-1); }
    void NextMission() { StepMission(1); }
    void PrevMission() { StepMission(-1); }
    // Starts the chosen mission through the briefing loader, one second after it took a unit of energy
    // (unless energy is unlimited); with no mission table or no energy, nothing happens. Taps while a hunt
    // is starting are ignored, so a double tap pays once.
    void StartHunt();

    // Keeps the stored choice inside the table and shows it.
    void OnStart() override;

  private:
    bool starting_ = false;
    void StepLocation(int delta);
    void StepMission(int delta);
    void Refresh();
};

}  // namespace content
