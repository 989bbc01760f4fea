#pragma once
// The frame-rate counter drawn over the screen: "FPS: now (min-max)", refreshed every RefreshRate seconds
// of game time, "Pause" while the game runs slower or faster than real time.
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/ui/gui.h"
#include "engine/ui/rect.h"

class SimpleFpsCounter : public pe::Component {
  public:
    pe::Rect InfoRect{0.01f, 0.01f, 0.25f, 0.1f};  // fractions of the screen's shorter side
    int32_t Depth = -100;
    float RefreshRate = 0.1f;  // seconds
    int32_t FontSize = 32;
    pe::Color FontColor{1, 0, 0, 1};

    pe::Rect infoRect;  // pixels
    std::string label;
    int32_t count = 0;
    int32_t min = INT32_MAX;
    int32_t max = INT32_MIN;
    pe::GUIStyle style;

    void OnCreate() override;
    void OnStart() override;
    void OnGUI() override;

    std::string TypeName() const override { return "SimpleFpsCounter"; }

  private:
    pe::Routine Refresh();
};
