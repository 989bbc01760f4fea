#pragma once
// What the menu scenes share: the root with the main menu and its banner layout, the template widget with
// the title, play, settings and back buttons, the settings panel with its two switches and the loading
// label, and the user widget with the gold balance.
#include <string>

namespace pe {
class Object;
class Scene;
}  // namespace pe
class NMenu;
class SoundPlayer;

namespace content {

struct MenuFrame {
    NMenu* menu = nullptr;
    pe::Object* templateWidget = nullptr;
    pe::Object* userWidget = nullptr;
    SoundPlayer* sound = nullptr;
};

// Builds the frame into `scene`; `subtitle` (a localized "[key]" text) goes under the title when given.
MenuFrame BuildMenuFrame(pe::Scene& scene, const std::string& subtitle);

}  // namespace content
