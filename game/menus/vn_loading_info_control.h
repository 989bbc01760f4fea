#pragma once
// The mission briefing of the scene "loadingInfo": the mission's title, one row per goal it has (each
// shown only when the mission asks for it), the award, the location's picture and the start hint.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace pe {
class Object;
}

class VnLoadingInfoControl : public pe::Component {
  public:
    pe::Ref<pe::Label> capTitle;
    pe::Ref<pe::Label> award;
    pe::Ref<pe::Label> nextButtonText;
    pe::Ref<pe::Image> background;
    std::vector<std::shared_ptr<const pe::Sprite>> locSprite;  // one picture per location
    std::vector<pe::Ref<pe::Object>> animalsQuest;             // one row per species goal slot
    std::vector<pe::Ref<pe::Label>> animalsText;
    pe::Ref<pe::Object> skinQuest;
    pe::Ref<pe::Label> skinText;
    pe::Ref<pe::Object> headshotQuest;
    pe::Ref<pe::Label> headshotText;
    pe::Ref<pe::Object> missQuest;
    pe::Ref<pe::Object> trophyQuest;
    pe::Ref<pe::Image> gunQuest;
    std::vector<std::shared_ptr<const pe::Sprite>> gunSprite;  // one per weapon 0 to 4
    pe::Ref<pe::Image> loader;                                 // not used

    // Reloads the progress store, so the briefing shows the mission just chosen.
    void OnCreate() override;
    // Fills the briefing from the current mission (selected map and level of the progress store).
    void OnStart() override;
};
