#pragma once
// How both menus find their interface in the scene.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/platform/banner_setup.h"

// The widget on the first object named `name` below `root` (not the root itself), or nullptr.
pe::Widget* FindChildWidget(const pe::Ref<pe::UIRoot>& root, const std::string& name);

// Fills whatever the scene did not set: the scene's one UI root (an error when there are several), its
// "TemplateWidget" and "UserWidget", and the banner setter on the menu's own object.
void FindMenuWidgets(pe::Component& menu, pe::Ref<pe::UIRoot>& root, pe::Ref<pe::Widget>& templateWidget,
                     pe::Ref<pe::Widget>& userWidget, pe::Ref<BannerSetup>& bannerSetter);
