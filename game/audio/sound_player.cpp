/*
 * Turns a sound name into a clip and plays it, either flat on the player's own source or through a
 * positioned copy of a template. Both routes look names up in one shared table that OnCreate
 * builds, and both consult the user's sound switch at the moment of playing. The lookups are
 * static and draw their random picks from the current player's world.
 */
#include "game/audio/sound_player.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/audio/custom_audio_source.h"
#include "game/core/cdebug.h"
#include "game/core/user_settings.h"

namespace {
// Random picks outside a world (none is expected in play) use a source of their own.
pe::Random& PickSource() {
    if (SoundPlayer::Instance) return SoundPlayer::Instance->world().random();
    static pe::Random fallback;
    return fallback;
}
}  // namespace

bool SoundPlayer::Enabled() { return UserSettings::SoundEnabled(); }

SoundPlayer::SoundPlayer() {
    // The operation's text is the sound name, matched as in GetRandomSound and played at volume 1.
    ExposeOperation("Play", [this](std::string_view name) { Play(std::string(name), 1); });
    ExposeOperation("PlayClick", [this](std::string_view) { PlayClick(); });
}

void SoundPlayer::OnCreate() {
    Instance = this;
    Current = this;
    // The table is made once per run; a new world (a new run in tests) brings its own resources.
    pe::Resources& resources = world().resources();
    // The address of the resources tells whose table this is: another player in the same world
    // reuses it, a different world rebuilds it. The pointer is only compared, not followed.
    if (!sounds || soundsOwner_ != &resources) {
        sounds = std::make_shared<std::map<std::string, pe::ClipRef>>();
        soundsOwner_ = &resources;
        for (auto& [path, clip] : resources.LoadAll<pe::AudioClip>("Sounds"))
            if (clip) sounds->emplace(clip->name(), clip);  // a later clip of the same name is skipped
    }
    // This creates the source if the object has none, and forces the same settings on one that was
    // already there.
    if (auto* source = Source()) {
        source->spatialBlend = 0;
        source->playOnAwake = false;
    }
}

pe::AudioSource* SoundPlayer::Source() {
    if (auto* s = object().GetComponent<pe::AudioSource>()) return s;
    auto& s = object().AddComponent<pe::AudioSource>();
    s.playOnAwake = false;
    s.spatialBlend = 0;
    return &s;
}

std::string SoundPlayer::GetRandomSound(const std::string& name) {
    if (!sounds) return {};
    // An exact match returns without a random draw, so it leaves the world's random sequence
    // untouched. A partial match draws even when there is only one candidate.
    if (sounds->count(name)) return name;
    std::vector<const std::string*> keys;
    for (const auto& [key, clip] : *sounds)
        if (key.find(name) != std::string::npos) keys.push_back(&key);
    if (keys.empty()) return {};
    auto n = keys.size();
    // With step1, step2 and step3 matching "step", a draw of 0.5 gives 1.5, cut to index 1, so
    // step2 is chosen. The keys come in the map's sorted order.
    auto index = static_cast<std::size_t>(PickSource().Value() * static_cast<float>(n));
    // A draw of exactly 1, or rounding up to it, would give index n, one past the end.
    if (index >= n) index = n - 1;
    return *keys[index];
}

pe::ClipRef SoundPlayer::GetRandomClip(const std::string& name) {
    std::string key = GetRandomSound(name);
    // Covers both a missing table and no match. Any other key came from this same table, so at()
    // finds it.
    if (key.empty()) return nullptr;
    return sounds->at(key);
}

// The clip is picked before the switch is checked, so partial matches use up random draws even
// with sound off. The named Play3D does the same.
void SoundPlayer::Play(const std::string& name, float volume) { Play(GetRandomClip(name), volume); }

void SoundPlayer::Play(const pe::ClipRef& clip, float volume) {
    if (!clip || !Enabled()) return;
    if (auto* source = Source()) source->PlayOneShot(clip, UserSettings::SoundVolume() * volume);
}

pe::AudioSource* SoundPlayer::Play3D(const std::string& name, const pe::Vec3& position, float volume,
                                     float spartial) {
    pe::ClipRef clip = GetRandomClip(name);
    if (!clip) return nullptr;
    return Play3D(clip, position, volume, spartial);
}

pe::AudioSource* SoundPlayer::Play3D(const pe::ClipRef& clip, const pe::Vec3& position, float /*volume*/,
                                     float /*spartial*/) {
    // Checked ahead of the template, so a missing CustomSource is reported only when a sound would
    // really have played.
    if (!Enabled() || !clip) return nullptr;
    if (!CustomSource) {
        CDebug::LogError("CustomSource not assigned!", &object());
        return nullptr;
    }
    pe::Object& copy = scene().Instantiate(*CustomSource, position, pe::kIdentityRotation);
    auto* source = copy.GetComponent<pe::AudioSource>();
    auto* custom = copy.GetComponent<CustomAudioSource>();
    if (!source || !custom) {
        pe::Log::Error(
            pe::Fmt("sound: the positional sound template '{}' lacks an audio source or a "
                    "CustomAudioSource; '{}' is not played",
                    CustomSource->name, clip->name()));
        // The faulty copy is removed here because it may lack the very component that would remove
        // it at the end.
        world().Destroy(copy);
        return nullptr;
    }
    source->SetClip(clip);
    source->playOnAwake = true;
    source->spatialBlend = 1;
    custom->AutoPlay = true;
    custom->DestroyOnEnd = true;
    custom->ForceSpartialBlend = false;
    // The copy removes itself after the clip, so callers must not hold on to this pointer.
    return source;
}
