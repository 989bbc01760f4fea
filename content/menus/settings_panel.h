#pragma once
// The settings screen's panel, built into a given parent: the sound and music volume bars beside the
// menu's two switches, and every graphics and control choice (GraphicSettings), with the question that
// restoring the defaults asks first.
#include "engine/math/math.h"

class NMenu;
class SoundPlayer;
namespace pe {
class Object;
class Scene;
}  // namespace pe

namespace content {

// Fills `panel` (the menu's settings panel, holding its heading and the two switches): it is sized and
// laid out anew.
void BuildSettingsPanel(pe::Scene& scene, pe::Object& panel, NMenu& menu, SoundPlayer& sound);

// The in-game menu's sound and music panel (GameSettingPanel), beside the pause panel and shown with it.
void AddGameSettingPanel(pe::Scene& scene, pe::Object& pausePanel, pe::Vec2 at = {410, 0});

// Applies the stored graphics choices when the scene starts: all of them in the run's first scene
// (`qualityOnly` false), the quality level in a hunt.
void AddStoredGraphics(pe::Scene& scene, bool qualityOnly);

}  // namespace content
