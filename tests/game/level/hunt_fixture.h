#pragma once
// Small pieces the hunt tests build their scenes from: the interface sounds as short clips, what the
// null audio device was asked to play, a log capture, stand-in animal templates and the hunts' in-game menu
// with all its buttons and panels.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/hunt_scenes.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "game/audio/sound_player.h"
#include "game/core/user_settings.h"
#include "game/menus/n_game_menu.h"

namespace hunt_test {

// The interface sounds, one second each, and a sound player to play them; sound on at full volume.
inline void AddSoundPlayer(pe::Scene& scene) {
    for (const char* name : {"win", "lose", "no", "click"})
        scene.world().resources().Add<pe::AudioClip>(
            std::string("Sounds/") + name,
            pe::AudioClip::FromFloat(name, 1, 8000, std::vector<float>(8000, 0.1f)));
    UserSettings::SetSoundEnabled(true);
    UserSettings::SetSoundVolume(1);
    scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
}

// The name of every clip the world's null audio device started, in order.
inline std::vector<std::string> Played(pe::World& world) {
    auto* audio = world.Service<pe::AudioSystem>();
    auto* device = audio ? dynamic_cast<pe::NullAudioDevice*>(&audio->device()) : nullptr;
    return device ? device->started() : std::vector<std::string>{};
}
inline long PlayCount(pe::World& world, const std::string& name) {
    auto played = Played(world);
    return std::count(played.begin(), played.end(), name);
}

// Every log line written while it lives (development lines included).
class LogCapture {
  public:
    LogCapture() {
        pe::Log::SetQuiet(true);
        pe::Log::SetDevelopment(true);  // the game's trace lines are development lines
        id_ = pe::Log::AddSink([this](const pe::LogLine& l) { lines.push_back(l.text); });
    }
    ~LogCapture() { pe::Log::RemoveSink(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    long Count(const std::string& text) const { return std::count(lines.begin(), lines.end(), text); }
    bool Contains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

// An animal stand-in: a named empty object (the animals themselves are not what these tests are about).
inline pe::TemplateRef Animal(const std::string& name) {
    return pe::MakeTemplate(name, [](pe::Object&) {});
}
// The same, to register as a resource.
inline std::shared_ptr<pe::Template> AnimalResource(const std::string& name) {
    return std::make_shared<pe::Template>(pe::Template{name, [](pe::Object&) {}});
}

// The hunt's in-game menu as the shipped hunts build it, with every button and panel it drives.
struct MenuObjects {
    NGameMenu* menu = nullptr;
    pe::Object *pauseButton, *menuButton, *playBackButton, *nextLevelButton;
    pe::Object *pausePanel, *winPanel, *lossLabel, *energyPanel, *energyControll, *controlWidget,
        *notifyWidget;
    pe::Object *noTimeLabel, *energyButton, *energyButtonHolder, *energyPlayBackButton;
};

inline MenuObjects AddMenu(pe::Scene& scene) {
    const content::hunt_kit::Interface ui = content::hunt_kit::BuildInterface(scene, "Mission complete");
    NGameMenu& m = *ui.menu;
    pe::Object* energyButton = m.energyButton.front().Get();
    return MenuObjects{&m,
                       m.pauseButton.Get(),
                       m.menuButton.Get(),
                       m.playBackButton.Get(),
                       m.nextLevelButton.Get(),
                       m.pausePanel.Get(),
                       m.winPanel.Get(),
                       m.lossLabel.Get(),
                       m.energyPanel.Get(),
                       m.energyControll.Get(),
                       m.controlWidget.Get(),
                       m.notifyWidget.Get(),
                       m.noTimeLabel.Get(),
                       energyButton,
                       energyButton->parent(),
                       m.energyPlayBackButton.front().Get()};
}

}  // namespace hunt_test
