#pragma once
// The mission description panel: one row per goal of a mission, each shown only when the mission has it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace pe {
class Object;
}

class MissionInfo : public pe::Component {
  public:
    int32_t levelNum = 0;    // location index
    int32_t missionNum = 0;  // mission index within the location
    bool OnInfo = false;

    std::vector<pe::Ref<pe::Object>> animalsQuest;  // one row per species slot
    std::vector<pe::Ref<pe::Label>> animalsText;
    pe::Ref<pe::Object> skinQuest;
    pe::Ref<pe::Label> skinText;
    pe::Ref<pe::Object> headshotQuest;
    pe::Ref<pe::Label> headshotText;
    pe::Ref<pe::Object> missQuest;
    pe::Ref<pe::Object> trophyQuest;
    pe::Ref<pe::Image> gunQuest;
    std::vector<std::shared_ptr<const pe::Sprite>> gunSprite;  // one per weapon 0 to 4
    pe::Ref<pe::Label> money;

    MissionInfo();
    void OnStart() override;
    void OnInfoButton_Click() { OnInfo = !OnInfo; }
    // Hides every row, then shows the rows of mission location[levelNum].mission[missionNum].
    void ShowMission();
};
