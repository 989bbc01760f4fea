/*
 * Slides a hint panel in after a delay and remembers for good that the player closed it.
 */
#include "game/level/hint.h"

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/core/prefs_helper.h"

Hint::Hint() {
    ExposeOperation("CloseHintPanel", [this](std::string_view) { CloseHintPanel(); });
}

void Hint::OnCreate() {
    if (!tweenP) return;
    tweenP->onFinished.Add(this, &Hint::SlideFinished);
    tweenP->object().SetActive(false);
}

void Hint::SlideFinished() {
    // The tween reports the end of both directions; only the backward one may switch the panel
    // off.
    if (tweenP && !tweenP->forward()) tweenP->object().SetActive(false);
}

void Hint::OnStart() {
    if (PrefsHelper::GetBool(kClosedKey)) return;
    Invoke("SlideIn", showDelay, [this] {
        // Closed before it came.
        if (PrefsHelper::GetBool(kClosedKey) || !tweenP) return;
        tweenP->object().SetActive(true);
        tweenP->PlayForward();
    });
}

void Hint::CloseHintPanel() {
    // Closing during the delay cancels the slide, and the inactive panel then needs no reverse.
    CancelInvoke("SlideIn");
    PrefsHelper::SetBool(kClosedKey, true);
    if (tweenP && tweenP->object().activeSelf()) tweenP->PlayReverse();
}
