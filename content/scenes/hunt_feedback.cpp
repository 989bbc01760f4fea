/*
 * Equips the hit marker's group with a HitFeedback component, a sound source and one look per kind
 * of hit, each look pairing a colour with its cue.
 */
#include "content/scenes/hunt_feedback.h"

#include <string>

#include "content/sounds/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/hud/hit_feedback.h"
#include "game/hud/vn_aim_controll.h"

namespace content::hunt_kit {

void AddHitFeedback(pe::CanvasGroup& hit, VnAimControll& crosshair) {
    pe::Object& group = hit.object();
    pe::Resources& resources = group.world().resources();
    auto& feedback = group.AddComponent<HitFeedback>();
    feedback.marker = &hit;
    // Without a "Marker" child the image reference stays unset and the rest is still wired.
    if (pe::Object* marker = group.FindChild("Marker"))
        feedback.image.Reset(marker->GetComponent<pe::Image>());
    auto& voice = group.AddComponent<pe::AudioSource>();
    // The source has no clip of its own; the cues are kept in the looks.
    voice.playOnAwake = false;
    voice.outputGroup = "sound";
    feedback.voice = &voice;
    auto cue = [&](const char* name) {
        return resources.Load<pe::AudioClip>(std::string(kSoundFolder) + name);
    };
    // Indexed by the HitKind value, so each look follows its kind if the enum is reordered.
    feedback.looks[static_cast<int>(HitKind::Wound)] = {pe::Color(1, 1, 1, 1), 1, cue("hitmark_wound")};
    feedback.looks[static_cast<int>(HitKind::Headshot)] = {pe::Color(1, 0.8f, 0.2f, 1), 1.2f,
                                                           cue("hitmark_head")};
    feedback.looks[static_cast<int>(HitKind::Kill)] = {pe::Color(1, 0.25f, 0.2f, 1), 1.5f,
                                                       cue("hitmark_kill")};
    // The caller must set hitImage before this call; assigning it afterwards would give the marker
    // back to the crosshair.
    crosshair.hitImage.Reset(nullptr);
}

}  // namespace content::hunt_kit
