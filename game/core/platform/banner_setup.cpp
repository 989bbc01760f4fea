#include "game/core/platform/banner_setup.h"

#include "engine/core/object.h"

void BannerSetup::OnCreate() {
    if (menuWidget) menuWidget->object().SetActive(true);
}
