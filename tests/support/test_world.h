#pragma once
// The engine tests' world: headless, with only the services a test adds, stepped at a fixed delta.
// Header-only over the engine's core, so that an engine module's tests link that module alone.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace support {

struct TestWorld {
    explicit TestWorld(pe::WorldOptions options = {}, double stepSeconds = 1.0 / 60)
        : world(platform, options), stepSeconds(stepSeconds) {}
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    pe::HeadlessPlatform platform;
    pe::World world;
    // The delta of each step.
    double stepSeconds;

    // Adds a service to the world and returns it.
    template <typename S, typename... Args>
    S& Add(Args&&... args) {
        return world.AddService(std::make_unique<S>(std::forward<Args>(args)...));
    }
    // Builds a scene now and makes it the active one.
    pe::Scene& Build(const std::function<void(pe::Scene&)>& build, std::string name = "test") {
        return world.LoadSceneNow(std::move(name), build);
    }
    pe::Scene& scene() { return world.activeScene(); }

    // Runs `frames` frames of `dt` seconds each (the fixed step when not given).
    void Step(int frames = 1, std::optional<double> dt = std::nullopt) {
        for (int i = 0; i < frames; ++i) world.Frame(dt.value_or(stepSeconds));
    }
    // Runs frames at the fixed step for `seconds`, to the nearest frame.
    void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds / stepSeconds))); }
    // Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace support
