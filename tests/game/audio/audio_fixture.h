#pragma once
// A hunt-like test world for the sound components: the synthesised clips and the game's mixer on the
// null audio device, a sound player with the positional template, and optional in-game menu.
#include <algorithm>
#include <string>
#include <vector>

#include "content/sounds/sound_library.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/audio/custom_audio_source.h"
#include "game/audio/sound_player.h"
#include "game/audio/volume_controll.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/user_settings.h"
#include "tests/support/harness.h"

namespace audio_test {

// Sound on at full volume, music at full volume, weapon hub normal.
inline void ResetSettings() {
    UserSettings::SetSoundEnabled(true);
    UserSettings::SetSoundVolume(1);
    UserSettings::SetMusicEnabled(true);
    UserSettings::SetMusicVolume(1);
}

struct AudioRun {
    explicit AudioRun(support::HarnessOptions options = {.development = true, .installContent = false})
        : h(std::move(options)) {
        ResetSettings();
        content::RegisterSounds(h.world());
    }
    ~AudioRun() { ResetSettings(); }

    pe::AudioSystem& audio() { return *h.world().Service<pe::AudioSystem>(); }
    pe::NullAudioDevice& device() { return dynamic_cast<pe::NullAudioDevice&>(audio().device()); }
    float Param(const char* name) { return audio().mixer().GetFloat(name).value_or(999); }
    // How many clips the device started whose name contains `part`.
    long Started(const std::string& part) {
        const auto& s = device().started();
        return std::count_if(s.begin(), s.end(),
                             [&](const std::string& n) { return n.find(part) != n.npos; });
    }
    // A sound player with the positional template, in `scene`.
    static SoundPlayer& AddPlayer(pe::Scene& scene) {
        auto& player = scene.Create("SoundPlayer").AddComponent<SoundPlayer>();
        player.CustomSource = content::CustomSourceTemplate();
        return player;
    }

    support::Harness h;
};

// Every log line written while it lives.
class LogLines {
  public:
    LogLines() {
        id_ = pe::Log::AddSink([this](const pe::LogLine& l) { lines.push_back(l.text); });
    }
    ~LogLines() { pe::Log::RemoveSink(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }
    std::vector<std::string> lines;

  private:
    int id_ = 0;
};

}  // namespace audio_test
