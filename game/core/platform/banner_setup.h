#pragma once
// Moves the interface up to make room for an advert banner along the bottom of the screen, and back down.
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

    // The banner's share of the interface's height.
    static constexpr float kBannerShare = 0.16f;

    // Shows the menu widget's object.
    void OnCreate() override;
    // Called by the in-game menu at its start; it has nothing to do.
    void SetBanner() {}
    void SetBanner(bool value) { value ? ShowBanner() : HideBanner(); }
    // The interface ends above the banner, whose top meets it.
    void ShowBanner();
    void HideBanner();
    // The banner's height in design units on a screen of this size: 16 % of the interface's height.
    static int BannerHeight(int designHeight, int screenWidth, int screenHeight);
};
