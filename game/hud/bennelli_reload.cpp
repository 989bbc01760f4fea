/*
 * Plays a shotgun's reload and bolt sounds when the named operations are invoked, both through
 * PlayOnce.
 */
#include "game/hud/bennelli_reload.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

BennelliReload::BennelliReload() {
    ExposeOperation("Reloads", [this](std::string_view) { Reloads(); });
    ExposeOperation("SoundBolt", [this](std::string_view) { SoundBolt(); });
}

void BennelliReload::OnStart() { source = object().GetComponent<pe::AudioSource>(); }

void BennelliReload::Reloads() { PlayOnce(reload); }

void BennelliReload::SoundBolt() { PlayOnce(bolt); }

void BennelliReload::PlayOnce(const pe::ClipRef& clip) {
    // Stays silent when the audio source or the clip is missing, including before OnStart has
    // found the source.
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
}
