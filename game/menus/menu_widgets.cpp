/*
 * Looks up the interface parts of a menu by name and switches them on and off. FindMenuWidgets
 * fills only empty references, going through the UI root; the MenuWidgets methods then work on
 * whatever was found and skip parts that are absent.
 */
#include "game/menus/menu_widgets.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/aspect_ratio.h"
#include "engine/ui/image.h"
#include "game/core/cdebug.h"

pe::Widget* FindChildWidget(const pe::Ref<pe::UIRoot>& root, const std::string& name) {
    if (!root) return nullptr;
    pe::Object& top = root->object();
    pe::Object* child = nullptr;
    top.ForEachInHierarchy([&](pe::Object& o) {
        // The walk goes on after a match, so the test on child keeps the first one.
        if (!child && &o != &top && o.name == name) child = &o;
    });
    return child ? child->GetComponent<pe::Widget>() : nullptr;
}

void FindMenuWidgets(pe::Component& menu, pe::Ref<pe::UIRoot>& root, pe::Ref<pe::Widget>& templateWidget,
                     pe::Ref<pe::Widget>& userWidget, pe::Ref<BannerSetup>& bannerSetter) {
    // The root must be settled before the widgets, which are searched for below it. With several
    // roots or none it stays empty, and both widget lookups then give null.
    if (!root) {
        auto roots = menu.scene().FindObjectsOfType<pe::UIRoot>(true);
        if (roots.size() >= 2)
            CDebug::LogError("Several UI Root found! Set TemplateRoot in Inspector.", &menu.object());
        else if (roots.size() == 1)
            root = roots.front();
    }
    if (!templateWidget) templateWidget = FindChildWidget(root, "TemplateWidget");
    if (!userWidget) userWidget = FindChildWidget(root, "UserWidget");
    if (!bannerSetter) bannerSetter = menu.object().GetComponent<BannerSetup>();
}

void MenuWidgets::Hide() {
    if (TemplateWidget) TemplateWidget->object().SetActive(false);
    hidden = true;
}

void MenuWidgets::HideAll() {
    Hide();
    if (UserWidget) UserWidget->object().SetActive(false);
}

void MenuWidgets::Show() {
    // A custom interface keeps the template off, yet the menu still counts as shown and the flag
    // below is cleared.
    if (TemplateWidget && !CustomUI) TemplateWidget->object().SetActive(true);
    hidden = false;
}

void MenuWidgets::ShowAll() {
    // Brings back the user widget as well, which Show alone leaves off after HideAll.
    Show();
    if (UserWidget) UserWidget->object().SetActive(true);
}

void MenuWidgets::FitBannerToScreen(const pe::Platform& platform) {
    if (!BannerSetter || !BannerSetter->menuWidget) return;
    // A 720 by 1280 screen is narrower than tall, so width sets height; a square screen takes the
    // other mode.
    const auto mode = platform.screenWidth() < platform.screenHeight()
                          ? pe::AspectRatioFitter::Mode::WidthControlsHeight
                          : pe::AspectRatioFitter::Mode::HeightControlsWidth;
    for (auto* image : BannerSetter->menuWidget->object().GetComponentsInChildren<pe::Image>(true))
        if (auto* fitter = image->object().GetComponent<pe::AspectRatioFitter>()) fitter->aspectMode = mode;
}
