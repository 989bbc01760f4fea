/*
 * Samples the length of a single frame in an endless routine and draws the resulting text on each
 * GUI pass. The routine writes label, and OnGUI only reads it.
 */
#include "game/debug/simple_fps_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void SimpleFpsCounter::OnCreate() {
    const auto& platform = world().platform();
    const float side = static_cast<float>(std::min(platform.screenWidth(), platform.screenHeight()));
    // Worked out once, at creation: on a 1920x1080 screen side is 1080, so the default box is 270
    // by 108 pixels.
    infoRect = {InfoRect.x * side, InfoRect.y * side, InfoRect.width * side, InfoRect.height * side};
    style.fontSize = 32;
    style.bold = true;
    style.textColor = FontColor;
    style.background = false;
}

void SimpleFpsCounter::OnStart() { StartRoutine(Refresh()); }

pe::Routine SimpleFpsCounter::Refresh() {
    for (;;) {
        co_await pe::Wait(RefreshRate);
        if (time().timeScale != 1) {
            label = "Pause";
            continue;
        }
        co_await pe::Wait(RefreshRate);
        const float frameSeconds = time().unscaledDeltaTime;
        // A frame without length would divide by zero; 0.02 seconds gives 50.
        if (frameSeconds <= 0) continue;
        count = static_cast<int32_t>(std::lround(1.0f / frameSeconds));
        // The extreme starting values make the first reading both min and max.
        min = std::min(min, count);
        max = std::max(max, count);
        label =
            "FPS: " + std::to_string(count) + " (" + std::to_string(min) + "-" + std::to_string(max) + ")";
    }
}

void SimpleFpsCounter::OnGUI() {
    pe::GUI::SetDepth(Depth);
    pe::GUI::Label(infoRect, label, style);
}
