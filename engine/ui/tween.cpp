/*
 * Advances a factor between 0 and 1 with the frame time, bends it by the easing curve and hands it
 * to a subclass that writes the blended value to the object. Playing sets the direction and
 * restarts the delay but keeps the factor, so a reversal midway doesn't jump.
 */
#include "engine/ui/tween.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace pe {

void Tween::Play(bool forwardDirection) {
    direction_ = forwardDirection ? 1.0f : -1.0f;
    delayLeft_ = delay;
    playing_ = true;
    if (!enabled()) SetEnabled(true);
}

void Tween::ResetToBeginning() {
    factor_ = 0;
    playing_ = false;
    Apply(Eased(0));
}

void Tween::Sample(float f) {
    factor_ = Clamp01(f);
    Apply(Eased(factor_));
}

float Tween::Eased(float f) const {
    switch (ease) {
        case Ease::Linear:
            return f;
        case Ease::EaseIn:
            return f * f;
        case Ease::EaseOut:
            return 1 - (1 - f) * (1 - f);
        case Ease::EaseInOut:
            // Two parabolas that meet at 0.5; at f = 0.25 the result is 0.125, at 0.75 it is
            // 0.875.
            return f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
    }
    return f;
}

void Tween::OnUpdate() {
    if (!playing_) return;
    const Time& t = time();
    float dt = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time beyond the delay counts as movement: with 0.01 left and a frame of 0.016, the tween
        // moves by 0.006 seconds.
        dt = -delayLeft_;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += step * direction_;
    bool finished = false;
    // Steps of a frame rarely add up exactly, so an end within rounding counts as reached.
    constexpr float kEpsilon = 1e-5f;
    if (direction_ > 0 ? factor_ >= 1 - kEpsilon : factor_ <= kEpsilon) {
        switch (style) {
            case Style::Once:
                factor_ = direction_ > 0 ? 1.0f : 0.0f;
                finished = true;
                break;
            case Style::Loop:
                // Carries the overshoot into the next round: 1.05 becomes 0.05.
                factor_ = direction_ > 0 ? factor_ - 1 : factor_ + 1;
                break;
            case Style::PingPong:
                // Reflects the overshoot: 1.05 becomes 0.95, now heading back.
                factor_ = direction_ > 0 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
                break;
        }
        // A step longer than a whole run can still lie outside after one wrap.
        factor_ = Clamp01(factor_);
    }
    Apply(Eased(factor_));
    if (finished) {
        // Cleared before the listeners run, so one of them can call Play again.
        playing_ = false;
        onFinished.Invoke();
    }
}

void TweenScale::Apply(float f) { object().SetLocalScale(from + (to - from) * f); }
void TweenPosition::Apply(float f) { object().SetLocalPosition(from + (to - from) * f); }

void TweenColor::Apply(float f) {
    if (Widget* w = object().GetComponent<Widget>()) w->color = from + (to - from) * f;
}

void TweenAlpha::Apply(float f) {
    float a = from + (to - from) * f;
    // A fading group takes precedence; the widget's own alpha is then left alone.
    if (CanvasGroup* g = object().GetComponent<CanvasGroup>())
        g->alpha = a;
    else if (Widget* w = object().GetComponent<Widget>())
        w->color.w = a;
}

}  // namespace pe
