#pragma once
// A small world for the aiming displays: the weapon hub and whatever a test puts beside it, stepped at a
// fixed 1/60 s. Events are raised on the hub the way the weapon raises them.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "game/core/events/vn_weapon_event_aggregator.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace hud_test {

class World {
  public:
    // `beforeFirstFrame` runs with the stores open, before the components' first frame.
    explicit World(const std::function<void(pe::Scene&)>& build,
                   const std::function<void(support::Harness&)>& beforeFirstFrame = {})
        : h_(support::HarnessOptions{.installContent = false}) {
        VnGameSetting::gun = 0;
        if (beforeFirstFrame) beforeFirstFrame(h_);
        h_.Build("hud-test", [&](pe::Scene& s) {
            s.Create("Hub").AddComponent<VnWeaponEventAggregator>();
            build(s);
        });
        h_.Step();
    }

    support::Harness& h() { return h_; }
    void Step(int frames = 1) { h_.Step(frames); }

  private:
    support::Harness h_;
};

inline pe::CanvasGroup& Group(pe::Scene& s, const std::string& name, float alpha) {
    auto& g = s.Create(name).AddComponent<pe::CanvasGroup>();
    g.alpha = alpha;
    return g;
}

// The previous zoom flag, as the weapon publishes it.
inline void ZoomIn() { VnWeaponEventAggregator::weaponZoomEvent.Raise(false); }
inline void ZoomOut() { VnWeaponEventAggregator::weaponZoomEvent.Raise(true); }
// As the weapon holder announces a weapon put in the player's hands.
inline void ChooseWeapon(int index) {
    VnWeaponEventAggregator::weaponInHand = index;
    VnWeaponEventAggregator::chooseWeaponEvent.Raise(index);
}

}  // namespace hud_test
