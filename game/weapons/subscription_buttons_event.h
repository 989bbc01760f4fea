#pragma once
// Ties the hunt interface's buttons to the touch controller on the first frame: shot, zoom and reload
// clicks, and the run button held down to run (released, the player walks).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pe {
class Button;
class EventTrigger;
}  // namespace pe

class SubscriptionButtonsEvent : public pe::Component {
  public:
    pe::Ref<pe::Button> shot;
    pe::Ref<pe::Button> reload;
    pe::Ref<pe::Button> zoom;
    pe::Ref<pe::EventTrigger> run;

    void OnStart() override;

    std::string TypeName() const override { return "SubscriptionButtonsEvent"; }
};
