#pragma once
// The tutorial's hint panels, shown one after another: each stays until its button is pressed, and the
// next follows `swichTime` seconds later. A player who has completed the tutorial sees none. Where the
// panels teach the whole level (the survival mode's), seeing the last one completes the tutorial; the
// tutorial hunt leaves that to its win (`completesTutorial` off).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class VnTutorialControl : public pe::Component {
  public:
    std::vector<pe::Ref<pe::Object>> panels;
    float swichTime = 1;  // seconds between a panel's dismissal and the next
    int32_t t = 0;        // the next panel
    bool completesTutorial = true;
    // When above 0, a panel also goes by itself after this many seconds (on a desktop the pointer is
    // captured while hunting, so a button is not always at hand).
    float autoDismissSeconds = 0;

    VnTutorialControl();
    void OnStart() override;
    std::string TypeName() const override { return "VnTutorialControl"; }

    void SwichPanel();
    void ExitPanel();
};
