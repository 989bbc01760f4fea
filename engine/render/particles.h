#pragma once
// Simple particles: camera-facing quads that fly, fall, grow or shrink and fade over their lifetime.
// Simulation runs in the component's update, so headless runs see the same particle counts and the same
// end of the effect as the window does.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace pe {

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
    float size = 0.1f;   // metres at birth
    float rotation = 0;  // radians about the view axis
};

class ParticleSystem : public Component {
  public:
    // --- emission
    float duration = 1;       // seconds of continuous emission per play
    bool looping = false;     // restarts emission when `duration` ends
    bool playOnStart = true;  // starts playing when the object starts
    float ratePerSecond = 0;  // continuous emission while playing
    int burstCount = 10;      // emitted at once when playing starts
    int maxParticles = 500;
    // --- each particle
    float lifetimeSeconds = 1;
    float lifetimeJitter = 0.2f;  // +- fraction of the lifetime
    float startSpeed = 2;         // metres per second, along a random direction in the cone
    float coneAngleDegrees = 30;  // around the object's forward (+Z); 180 is a sphere
    float startSize = 0.2f;
    float endSizeFactor = 1.5f;  // size at death relative to birth
    Vec3 gravity{0, -9.81f, 0};  // metres per second squared, world space
    float drag = 0.5f;           // per second, slows particles down
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool additive = false;             // flashes and sparks glow instead of covering
    bool worldSpace = true;            // particles stay where they were born when the object moves
    std::shared_ptr<Texture> texture;  // null: a soft round spot
    // Destroys the object once emission has ended and the last particle has died.
    bool destroyWhenDone = true;

    void Play();
    void Stop();   // stops emitting; living particles play out
    void Clear();  // removes every particle at once
    // Emits `count` particles now (whether or not it is playing).
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // True while emitting or while any particle lives.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    void OnStart() override;
    void OnUpdate() override;

    // Advances the simulation by `dt` seconds (OnUpdate calls it with the frame's game time).
    void Simulate(float dt);

  private:
    Vec3 RandomDirection();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
    bool everPlayed_ = false;
};

}  // namespace pe
