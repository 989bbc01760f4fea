#pragma once
#include <cstdint>

namespace pe {

// Frame time of one world. Scaled values stand still at time scale 0; unscaled values always run.
struct Time {
    float deltaTime = 0;          // scaled; equals fixedDeltaTime inside OnFixedUpdate
    float unscaledDeltaTime = 0;  // real time of the frame (the fixed step in fixed-step runs)
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // physics step in game seconds
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;          // scaled seconds since the world started
    double unscaledTime = 0;  // real seconds since the world started
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace pe
