#pragma once
// The hit marker: when a bullet reaches an animal the marker round the crosshair flashes and a short cue
// plays, each in its own kind: a white tick for a wound, a gold one for a head shot, a larger red one for
// a kill. It fades over a fixed span of real time, so the result screens' slow motion does not hold it
// up. Follows the hit reports while enabled.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/events/hit_reports.h"

namespace pe {
class AudioSource;
class CanvasGroup;
class Image;
}  // namespace pe

class HitFeedback : public pe::Component {
  public:
    struct Look {
        pe::Color color{1};
        float scale = 1;
        pe::ClipRef cue;
    };
    pe::Ref<pe::CanvasGroup> marker;  // the marker's group: its alpha is the flash
    pe::Ref<pe::Image> image;         // tinted by the kind of hit
    pe::Ref<pe::AudioSource> voice;   // plays the cue, flat (not from the animal)
    std::array<Look, 3> looks;        // by HitKind
    float fadeSeconds = 0.4f;

    // The kind of the last hit and the real time left of its flash.
    HitKind lastKind() const { return last_; }
    float secondsLeft() const { return left_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::string TypeName() const override { return "HitFeedback"; }

  private:
    void Show(HitKind kind);
    HitKind last_ = HitKind::Wound;
    float left_ = 0;
};
