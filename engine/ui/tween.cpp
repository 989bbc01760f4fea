#include "engine/ui/tween.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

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
    Apply(0);
}

void Tween::OnUpdate() {
    if (!playing_) return;
    const Time& t = time();
    float dt = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += step * direction_;
    bool finished = false;
    if (factor_ >= 1 || factor_ <= 0) {
        switch (style) {
            case Style::Once:
                factor_ = Clamp01(factor_);
                finished = true;
                break;
            case Style::Loop: factor_ = direction_ > 0 ? factor_ - 1 : factor_ + 1; break;
            case Style::PingPong:
                factor_ = factor_ >= 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
                break;
        }
    }
    Apply(Clamp01(factor_));
    if (finished) {
        playing_ = false;
        onFinished.Invoke();
    }
}

void TweenScale::Apply(float f) { object().SetLocalScale(from + (to - from) * f); }
void TweenPosition::Apply(float f) { object().SetLocalPosition(from + (to - from) * f); }

}  // namespace pe
