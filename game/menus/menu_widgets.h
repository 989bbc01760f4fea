#pragma once
// How both menus find their interface in the scene, and the part of it both show and hide.
#include <string>

#include "engine/core/component.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/core/platform/banner_setup.h"

// The widget on the first object named `name` below `root` (not the root itself), or nullptr.
pe::Widget* FindChildWidget(const pe::Ref<pe::UIRoot>& root, const std::string& name);

// Fills whatever the scene did not set: the scene's one UI root (an error when there are several), its
// "TemplateWidget" and "UserWidget", and the banner setter on the menu's own object.
void FindMenuWidgets(pe::Component& menu, pe::Ref<pe::UIRoot>& root, pe::Ref<pe::Widget>& templateWidget,
                     pe::Ref<pe::Widget>& userWidget, pe::Ref<BannerSetup>& bannerSetter);

// The interface both menus carry: the template widget (the built-in screens), the user widget (the scene's
// own additions), and whether the menu is hidden.
struct MenuWidgets {
    bool CustomUI = false;  // the scene brings its own interface: the template widget stays hidden
    pe::Ref<pe::UIRoot> TemplateRoot;
    pe::Ref<pe::Widget> TemplateWidget;
    pe::Ref<pe::Widget> UserWidget;
    pe::Ref<BannerSetup> BannerSetter;
    bool hidden = false;  // a hidden menu ignores Escape

    void Hide();
    void HideAll();
    void Show();
    void ShowAll();
    // The banner's images keep their aspect by the screen's shorter side.
    void FitBannerToScreen(const pe::Platform& platform);
};
