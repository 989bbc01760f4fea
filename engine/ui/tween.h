#pragma once
// Tweens: a value of the object (position, scale, colour, alpha) moved from `from` to `to` over `duration`,
// forward or backward. They report finishing through `onFinished`.
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/math/math.h"

namespace pe {

class Tween : public Component {
  public:
    enum class Style { Once, Loop, PingPong };
    enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };

    float duration = 0.3f;  // seconds
    float delay = 0;        // seconds before a forward or backward play starts moving
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;  // interface tweens run in real time by default
    SceneEvent<> onFinished;      // a Once play reached its end (forward: `to`, backward: `from`)

    // Plays towards `to` (forward) or towards `from` (backward) from where the tween stands now; enables
    // the component if needed. Playing towards the end it already stands at finishes on the next update.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Jumps to the start (factor 0) and applies it, without playing.
    void ResetToBeginning();
    // Jumps to a factor (0..1) and applies it, without changing whether it plays.
    void Sample(float factor);
    void Stop() { playing_ = false; }
    // 0 at `from`, 1 at `to`.
    float factor() const { return factor_; }
    bool playing() const { return playing_; }
    bool forward() const { return direction_ > 0; }

    void OnUpdate() override;

  protected:
    // Applies the value for eased factor `f` (0..1) to the object.
    virtual void Apply(float f) = 0;

  private:
    float Eased(float f) const;

    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    bool playing_ = false;
};

// The object's local scale.
class TweenScale : public Tween {
  public:
    Vec3 from{1, 1, 1};
    Vec3 to{1.2f, 1.2f, 1.2f};

  protected:
    void Apply(float f) override;
};

// The object's local position (a widget's anchored position).
class TweenPosition : public Tween {
  public:
    Vec3 from{0};
    Vec3 to{0};

  protected:
    void Apply(float f) override;
};

// The colour of the widget on the object.
class TweenColor : public Tween {
  public:
    Color from{1, 1, 1, 1};
    Color to{1, 1, 1, 1};

  protected:
    void Apply(float f) override;
};

// The alpha of the fading group on the object, or else of the widget's colour.
class TweenAlpha : public Tween {
  public:
    float from = 1;
    float to = 0;

  protected:
    void Apply(float f) override;
};

}  // namespace pe
