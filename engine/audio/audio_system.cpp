/*
 * Keeps the lists of enabled sources and listeners and drives the device through each frame.
 * BeginFrame moves voices on by real time; AfterUpdate then takes the listener's pose and
 * refreshes the sounding sources. A source's sounding_ flag mirrors its place in that list, so
 * Sound and Remove need no search to know whether it is there.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace pe {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    Log::Info(Fmt("audio: {} device", device_->Name()));
}

AudioSystem::~AudioSystem() {
    // Scenes are torn down first, so every source has already let its voices go.
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

ListenerPose AudioSystem::ListenerNow() const {
    if (const AudioListener* l = listener())
        return ListenerPose{l->object().position(), l->object().rotation()};
    return ListenerPose{};
}

void AudioSystem::BeginFrame(World& world) { device_->Advance(world.time().unscaledDeltaTime); }

void AudioSystem::AfterUpdate(World&) {
    // Must be set before the loop, as each Refresh reads this pose.
    listenerPose_ = ListenerNow();
    // Refresh may not add or remove sources (a source it starts is already listed), so the list is stable
    // here; those that fell silent leave it.
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten. If B falls silent
    // in A, B, C, then C moves to slot 1 and the list shrinks to 2.
    for (std::size_t i = 0; i < sounding_.size(); ++i) {
        AudioSource* s = sounding_[i];
        s->Refresh();
        if (s->Silent())
            s->sounding_ = false;
        else
            sounding_[kept++] = s;
    }
    sounding_.resize(kept);
}

void AudioSystem::Add(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
    if (std::exchange(source.sounding_, false)) std::erase(sounding_, &source);
}

void AudioSystem::Sound(AudioSource& source) {
    if (std::exchange(source.sounding_, true)) return;
    sounding_.push_back(&source);
}

void AudioSystem::Add(AudioListener& listener) {
    if (!listeners_.empty())
        Log::Warning(Fmt("audio: '{}' is a second audio listener; it hears, '{}' no longer does",
                         listener.object().name, listeners_.back()->object().name));
    // The last entry is the one that hears, so adding a listener again moves it to the back.
    // Removing it hands hearing back to the one before.
    std::erase(listeners_, &listener);
    listeners_.push_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::WarnUnknownGroup(const std::string& name) {
    if (std::find(warnedGroups_.begin(), warnedGroups_.end(), name) != warnedGroups_.end()) return;
    warnedGroups_.push_back(name);
    Log::Warning(Fmt("audio: no mixer group '{}'; its sources play as if routed to none", name));
}

}  // namespace pe
