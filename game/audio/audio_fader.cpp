/*
 * Moves the volume linearly from From to To by a timer, and applies the end settings on the first
 * update after the timer has passed FadeTime.
 */
#include "game/audio/audio_fader.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void AudioFader::OnStart() {
    s = object().GetComponent<pe::AudioSource>();
    if (s) s->volume = From;
    SetEnabled(true);
}

void AudioFader::OnUpdate() {
    float step = time().deltaTime;
    if (step == 0) step = time().fixedDeltaTime;
    if (timer > FadeTime) {
        if (s) {
            s->volume = To;
            if (StopOnEnd) s->Stop();
        }
        if (DestroyOnEnd)
            world().Destroy(*this);
        else
            SetEnabled(false);
        return;
    }
    // With FadeTime 1.5, a timer of 0.75 gives the midpoint; a FadeTime of 0 goes straight to To
    // without dividing by zero.
    if (s) s->volume = From + (To - From) * (FadeTime > 0 ? timer / FadeTime : 1.0f);
    timer += step;
}
