/*
 * Converts the banner's share of the screen into design units and moves the widgets' edges to
 * match. ShowBanner raises the bottom of the menu and user widgets to the banner's top edge;
 * HideBanner returns those edges to 0 and deactivates the banner.
 */
#include "game/core/platform/banner_setup.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/world.h"

void BannerSetup::OnCreate() {
    if (menuWidget) menuWidget->object().SetActive(true);
}

int BannerSetup::BannerHeight(int designHeight, int screenWidth, int screenHeight) {
    // With a design height of 720, a 1920x1080 screen keeps 720 and gives 115, while 1080x1920
    // gives 405 and then 64. A zero screen height gives 0 instead of dividing by it.
    int h = screenHeight == 0 ? 0 : std::min(designHeight, designHeight * screenWidth / screenHeight);
    return static_cast<int>(static_cast<float>(h) * kBannerShare);
}

void BannerSetup::ShowBanner() {
    const pe::Platform& p = world().platform();
    int design = uiRoot ? uiRoot->manualHeight : 720;
    float a = static_cast<float>(BannerHeight(design, p.screenWidth(), p.screenHeight()));
    if (bannerWidget) bannerWidget->object().SetActive(true);
    if (menuWidget) menuWidget->SetOffsetMin({menuWidget->offsetMin().x, a});
    if (userWidget) userWidget->SetOffsetMin({userWidget->offsetMin().x, a});
    if (bannerWidget) bannerWidget->SetOffsetMax({bannerWidget->offsetMax().x, a});
    for (auto& r : rt) {
        if (!r) continue;
        r->object().SetLocalScale({1, scale, 1});
        // Both x offsets are read before either is written because they are exchanged; HideBanner
        // exchanges them back.
        float left = r->offsetMin().x, right = r->offsetMax().x;
        r->SetOffsetMin({right, min});
        r->SetOffsetMax({left, max});
    }
}

void BannerSetup::HideBanner() {
    if (menuWidget) menuWidget->SetOffsetMin({menuWidget->offsetMin().x, 0});
    if (userWidget) userWidget->SetOffsetMin({userWidget->offsetMin().x, 0});
    if (bannerWidget) {
        bannerWidget->SetOffsetMax({bannerWidget->offsetMax().x, 0});
        bannerWidget->object().SetActive(false);
    }
    for (auto& r : rt) {
        if (!r) continue;
        r->object().SetLocalScale({1, 1, 1});
        float left = r->offsetMin().x, right = r->offsetMax().x;
        r->SetOffsetMin({right, 0});
        r->SetOffsetMax({left, 0});
    }
}
