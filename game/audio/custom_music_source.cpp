#include "game/audio/custom_music_source.h"

#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/check.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/audio/audio_fader.h"
#include "game/audio/music_player.h"
#include "game/core/cdebug.h"
#include "game/core/user_settings.h"

void CustomMusicSource::DebugLog(const std::string& what) const {
    if (DebugMode) CDebug::Log("CMS " + object().name + ": " + what);
}

bool CustomMusicSource::FadeRunning() const { return fader && fader->enabled(); }

void CustomMusicSource::OnStart() {
    s = object().GetComponent<pe::AudioSource>();
    if (!PE_REQUIRE(s, "CustomMusicSource: no audio source beside it")) return;
    s->SetClip(Clip);
    s->spatialBlend = 0;
    StartFade();
    UserSettings::MusicChanged.Add(this, &CustomMusicSource::HandleMusicChanged);
    UserSettings::MusicVolumeChanged.Add(this, &CustomMusicSource::ApplyVolume);
    subscribed_ = true;
    if (MusicPlayer::Instance) {
        if (!UserSettings::MusicEnabled()) {
            SetFader(0, 0, false);
            s->volume = 0;
            Wait = true;
        }
        ApplyVolume();
    }
    // A track made while the in-game menu is paused waits for the hunt to go on.
    FollowHuntMenu();
    s->Play();
}

void CustomMusicSource::OnUpdate() {
    if (!s) return;
    FollowHuntMenu();
    if (!FadeRunning() && !stop && Clip && s->time() > Clip->length() - (Fade ? FadeTime : 0)) EndFade();
    if (!s->isPlaying() && !s->isPaused() && !Wait) {
        DebugLog("End play " + object().name);
        if (MusicPlayer::Instance) MusicPlayer::Instance->OnTrackEnd(*this);
        world().Destroy(object());
        s = nullptr;
        return;
    }
    ApplyVolume();
}

void CustomMusicSource::OnDestroy() {
    DebugLog("OnDestroy");
    if (!subscribed_) return;
    UserSettings::MusicChanged.Remove(this, &CustomMusicSource::HandleMusicChanged);
    UserSettings::MusicVolumeChanged.Remove(this, &CustomMusicSource::ApplyVolume);
    subscribed_ = false;
}

void CustomMusicSource::StartFade() {
    DebugLog("Start Fade " + object().name);
    if (Fade)
        SetFader(0, MaxVolume, false);
    else
        s->volume = MaxVolume;
}

void CustomMusicSource::EndFade() {
    DebugLog("End Fade " + object().name);
    // From here on the track is ending, however the end came: a pause must not cancel the fade-out.
    stop = true;
    if (Fade) {
        SetFader(s->volume, 0, true);
    } else {
        s->volume = 0;
        s->Stop();
    }
}

void CustomMusicSource::SetFader(float from, float to, bool stopAtEnd) {
    if (fader) {
        world().Destroy(*fader);
        fader = nullptr;
    }
    if (from != to) {
        std::ostringstream line;
        line << "Start fade from " << from << " to " << to << " stop = " << (stopAtEnd ? "True" : "False");
        DebugLog(line.str());
        auto& f = object().AddComponent<AudioFader>();
        f.From = from;
        f.To = to;
        f.FadeTime = FadeTime;
        f.StopOnEnd = stopAtEnd;
        // The source moves to the fade's first volume at once, not on the fader's first frame.
        s->volume = from;
        fader = &f;
    } else if (stopAtEnd) {
        s->Stop();
    }
}

void CustomMusicSource::ApplyVolume() {
    MaxVolume = UserSettings::MusicVolume() * (MusicPlayer::Instance ? MusicPlayer::Instance->Volume : 1.0f);
    if (!s || Wait || stop || backgroundHeld_) return;
    if (FadeRunning()) {
        // A fade towards the full volume goes to the new one instead; a fade-out is left alone.
        if (fader->To > 0) fader->To = MaxVolume;
        return;
    }
    s->volume = MaxVolume;
}

void CustomMusicSource::Pause() {
    if (stop) return;
    DebugLog("Pause " + object().name);
    if (Fade) {
        SetFader(s->volume, 0, false);
        wait_time = static_cast<float>(s->time()) + FadeTime;
    } else {
        SetFader(0, 0, false);
        s->volume = 0;
        wait_time = static_cast<float>(s->time());
    }
    Wait = true;
}

void CustomMusicSource::Resume() {
    if (stop) return;
    DebugLog("Resume " + object().name);
    Wait = false;
    if (Fade)
        SetFader(0, MaxVolume, false);
    else
        s->volume = MaxVolume;
    s->SetTime(wait_time);
}

void CustomMusicSource::ForceResume() {
    if (stop) return;
    DebugLog("ForceResume " + object().name);
    SetFader(0, 0, false);
    Wait = false;
    s->volume = MaxVolume;
    s->SetTime(wait_time);
}

void CustomMusicSource::Stop() {
    Wait = false;
    stop = true;
    DebugLog("Stop");
    if (s) EndFade();
}

void CustomMusicSource::HandleMusicChanged() {
    DebugLog("MusicChangeEvent");
    if (!s) return;
    if (UserSettings::MusicEnabled() && Wait) {
        // The in-game pause goes on holding the track; it carries on when the hunt does.
        if (!huntPaused_) ForceResume();
    } else if (!UserSettings::MusicEnabled() && stop) {
        // A track fading out is not heard out to its end either: it stops now.
        SetFader(0, 0, true);
        s->volume = 0;
    } else if (!UserSettings::MusicEnabled() && !Wait) {
        // The switch silences at once: a fade would still be heard after the player said no.
        const bool fade = Fade;
        Fade = false;
        Pause();
        Fade = fade;
    }
}

void CustomMusicSource::HandlePauseEvent() {
    DebugLog("PauseEvent");
    if (!s || !HuntMenu::Instance) return;
    if (HuntMenu::Instance->State() == NGameMenuState::Pause) {
        huntPaused_ = true;
        if (!Wait) Pause();
    }
}

void CustomMusicSource::HandleResumeEvent() {
    DebugLog("ResumeEvent");
    if (!s || !HuntMenu::Instance) return;
    if (HuntMenu::Instance->State() != NGameMenuState::Normal) return;
    huntPaused_ = false;
    ApplyVolume();
    // Music switched off during the pause stays silent.
    if (!Wait || !UserSettings::MusicEnabled()) return;
    Resume();
}

void CustomMusicSource::HandleEndEvent() {
    DebugLog("EndEvent");
    if (HuntMenu::Instance) Stop();
}

// The in-game menu announces its screens to nobody in particular, so the track watches its state and
// answers each change the way the menu's pause, resume and end notifications would be answered.
void CustomMusicSource::FollowHuntMenu() {
    if (!HuntMenu::Instance) {
        sawHuntMenu_ = false;
        huntPaused_ = false;
        return;
    }
    const NGameMenuState now = HuntMenu::Instance->State();
    if (sawHuntMenu_ && now == huntState_) return;
    const bool first = !sawHuntMenu_;
    sawHuntMenu_ = true;
    huntState_ = now;
    switch (now) {
        case NGameMenuState::Pause:
            HandlePauseEvent();
            break;
        case NGameMenuState::Normal:
            if (!first) HandleResumeEvent();
            break;
        case NGameMenuState::Win:
        case NGameMenuState::Loss:
            HandleEndEvent();
            break;
        default:
            break;
    }
}

void CustomMusicSource::HoldForBackground(bool held) {
    if (!s || held == backgroundHeld_) return;
    backgroundHeld_ = held;
    if (held)
        s->Pause();
    else
        s->UnPause();
}

void CustomMusicSource::OnAppFocus(bool focused) { HoldForBackground(!focused); }
void CustomMusicSource::OnAppPause(bool paused) { HoldForBackground(paused); }
