#pragma once
// The player's health in the zombie mode: each zombie strike lowers it, flashes the damage overlay and
// (at most once a second) plays the hurt sound; the bar and the pulsing health icon follow it, and health
// 0 ends the mode as a loss.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/gradient.h"
#include "game/core/state/world_static.h"

namespace pe {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class Slider;
}  // namespace pe

class VnDamageControll : public pe::Component {
  public:
    struct Audio {
        pe::Ref<pe::AudioSource> source;
        pe::ClipRef damage;  // hurt
        pe::ClipRef death;   // killed
    };

    static inline WorldStatic<pe::Ref<VnDamageControll>> instance;

    pe::Ref<pe::Animator> healthAnimator;  // plays faster as health falls
    pe::Ref<pe::Slider> healthBar;         // 0..1
    pe::Ref<pe::Image> healthBarForeground;
    pe::Ref<pe::CanvasGroup> damage;  // the damage flash
    float health = 100;               // 100 = full
    pe::Gradient healthBarGradient;
    Audio audio;
    // Seconds since the hurt sound last played; starts high so the first strike is heard.
    float timeDamare = 1;

    VnDamageControll();

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // A zombie strike of `value` health.
    void Damege(int32_t value);
    // A medical bonus: health = value.
    void SetHealth(float value);
    void HealthBar();
    void OnLoss();

    // The bar's value: health / 100.
    float BarValue() const { return health / 100.0f; }

  private:
    bool subscribed_ = false;
};
