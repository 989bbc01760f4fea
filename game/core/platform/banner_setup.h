#pragma once
// Moves the interface up to make room for an advert banner. The banner itself is placed by the Android
// side; in this build nothing asks for one yet, so only the start-up behaviour is here.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

class BannerSetup : public pe::Component {
  public:
    pe::Ref<pe::Widget> menuWidget;
    pe::Ref<pe::Widget> bannerWidget;
    pe::Ref<pe::Widget> userWidget;
    pe::Ref<pe::UIRoot> uiRoot;
    float min = 0;
    float max = 0;
    float scale = 1;
    std::vector<pe::Ref<pe::Widget>> rt;

    // Shows the menu widget's object.
    void OnCreate() override;
    // Called by the in-game menu at its start; it has nothing to do.
    void SetBanner() {}
};
