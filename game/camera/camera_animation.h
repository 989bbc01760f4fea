#pragma once
// The two moments a hunt takes the camera out of the player's hands. Skinning a carcass into the backpack:
// the view dips to the carcass while the knife works, the skinning sound plays, and the player is walked
// back to where the skinning began. The player's death: the view drops towards the ground it stands on,
// never below it, while the fall's roll plays. Both are driven by the weapon hub's state and run in game
// time, so a pause holds them where they are.
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "game/core/events/channels.h"

namespace pe {
class AudioClip;
class AudioSource;
class Object;
}  // namespace pe

class CameraAnimation : public pe::Component {
  public:
    struct Animation {
        float skinSeconds = 1.6f;   // the knife's work
        float skinDipDegrees = 35;  // how far the view dips to the carcass
        int knifeStrokes = 3;
        float fallSeconds = 1;  // the death's drop
    };

    pe::Ref<pe::Object> player;  // the player's root, walked back after a skin
    pe::Ref<pe::Object> knife;   // shown in view while skinning
    float speedMove = 3;         // walk back: metres and degrees per second
    Animation animation;
    pe::Ref<pe::AudioSource> source;
    std::shared_ptr<const pe::AudioClip> clip;  // the skinning sound
    float delay = 0.4f;                         // seconds from the knife's first stroke to the sound
    float groundClearance = 0.3f;               // the fallen view stays this far above the ground

    // Seconds after the skinning starts that the walk back begins.
    static constexpr double kWalkBackDelaySeconds = 1.5;

    bool skinning() const { return skinning_; }
    bool fallen() const { return fallen_; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    std::string TypeName() const override { return "CameraAnimation"; }

    void SwichAnimation(WeaponHubState state);

  private:
    pe::Routine Skin();
    pe::Routine WalkBack(pe::Vec3 position, pe::Quat rotation);
    pe::Routine Fall();
    // The height, in the camera parent's space, below which the view may not drop.
    float LowestLocalHeight() const;
    // Puts the dip on top of whatever rotation the look controller left this frame.
    void ApplyDip(float degrees);

    bool skinning_ = false;
    bool fallen_ = false;
    bool dead_ = false;
    float dipDegrees_ = 0;
    pe::Quat base_{1, 0, 0, 0};
    pe::Quat written_{1, 0, 0, 0};
    bool hasWritten_ = false;
};
