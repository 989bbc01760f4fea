#pragma once
// The hunt's three panels, each holding its own buttons: pause (resume, restart behind a question, menu),
// win (title, labelled rows, stars, next mission and menu) and loss (the reason, retry and menu), wired
// to the in-game menu and the hunt's screen (VnTemplateUI).
#include <string>

#include "engine/math/math.h"

namespace pe {
class Label;
class Object;
class Scene;
}  // namespace pe
class NGameMenu;
class VnTemplateUI;

namespace content::hunt_kit {

struct HuntPanels {
    VnTemplateUI* screen = nullptr;
    pe::Object* winPanel = nullptr;
    pe::Object* timeOver = nullptr;
};

// Builds the panels under `menuLayer` and the screen that runs them ("HuntUI"). `winTitleKey` is the
// localization key of the win panel's title.
HuntPanels BuildHuntPanels(pe::Scene& scene, pe::Object& menuLayer, NGameMenu& menu,
                           const std::string& winTitleKey);

// A row of the win panel: a localized caption and, beside it, the value label called `name` (the
// controller writes the number into it). `rowY` counts from the panel's centre.
pe::Label& WinValueRow(pe::Scene& scene, pe::Object& winPanel, const std::string& name,
                       const std::string& captionKey, float rowY);

}  // namespace content::hunt_kit
