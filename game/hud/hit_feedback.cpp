/*
 * Turns each hit report into a flash: Show sets full alpha and restarts the countdown in left_,
 * and OnUpdate lowers the alpha with it.
 */
#include "game/hud/hit_feedback.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/hud_steps.h"

void HitFeedback::OnEnable() { HitReports::struck.Add(this, &HitFeedback::Show); }

void HitFeedback::OnDisable() {
    HitReports::struck.Remove(this, &HitFeedback::Show);
    left_ = 0;
    hud::SetAlpha(marker.Get(), 0);
}

void HitFeedback::Show(HitKind kind) {
    // The kind's numeric value is the index, so the order of looks must match HitKind.
    const Look& look = looks[static_cast<std::size_t>(kind)];
    last_ = kind;
    left_ = fadeSeconds;
    if (pe::Image* i = image.Get()) {
        i->color = look.color;
        i->object().SetLocalScale(pe::Vec3(look.scale, look.scale, 1));
    }
    hud::SetAlpha(marker.Get(), 1);
    if (pe::AudioSource* v = voice.Get(); v && look.cue) v->PlayOneShot(look.cue);
}

void HitFeedback::OnUpdate() {
    if (left_ <= 0) return;
    left_ = std::max(0.0f, left_ - time().unscaledDeltaTime);
    // With a fade of 0.4 s and 0.3 s left, the alpha is 0.75.
    hud::SetAlpha(marker.Get(), fadeSeconds > 0 ? left_ / fadeSeconds : 0);
}
