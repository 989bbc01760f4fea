/*
 * Emits, moves and retires the particles of one effect. OnStart seeds the random stream and may
 * call Play; each OnUpdate then runs Simulate and, when asked to, destroys the object once the
 * effect is over. ColorAt and SizeAt derive the look from a particle's age on demand, so
 * simulation only has to advance age and motion.
 */
#include "engine/render/particles.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace pe {

void ParticleSystem::OnStart() {
    // Seeded from the frame and the object's name rather than the world's random source, so that adding an
    // effect does not shift the game's own random sequence.
    uint32_t h = 2166136261u;
    for (char c : object().name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // The final | 1 keeps the state nonzero, since xorshift would return zero forever from a zero
    // state.
    rng_ = (h ^ static_cast<uint32_t>(time().frameCount * 2654435761u)) | 1u;
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    everPlayed_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

float ParticleSystem::Random01() {
    // xorshift32: the effect's own stream, so effects do not disturb the game's random sequence.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // 24 bits fit a float exactly, so the result can reach 0 but never 1.
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Vec3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap of the cone around +Z.
    float cosMax = std::cos(std::clamp(coneAngleDegrees, 0.0f, 180.0f) * kDegToRad);
    // Equal steps in z cover equal areas of a sphere. A 60 degree cone gives cosMax 0.5 and z
    // between 0.5 and 1.
    float z = 1 - Random01() * (1 - cosMax);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    float phi = Random01() * 2 * kPi;
    return Vec3(r * std::cos(phi), r * std::sin(phi), z);
}

void ParticleSystem::Emit(int count) {
    const Quat rot = object().rotation();
    const Vec3 origin = worldSpace ? object().position() : Vec3(0);
    // Particles beyond maxParticles are dropped, not emitted later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vec3 dir = RandomDirection();
        p.velocity = (worldSpace ? rot * dir : dir) * startSpeed;
        p.position = origin;
        // One second with jitter 0.2 gives 0.8 to 1.2 seconds. The floor keeps age / lifetime from
        // dividing by zero.
        p.lifetime = std::max(0.01f, lifetimeSeconds * (1 + lifetimeJitter * (Random01() * 2 - 1)));
        p.size = startSize;
        p.rotation = Random01() * 2 * kPi;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        playTime_ += dt;
        // Carries fractions of a particle between frames: 30 per second at 1/60 s adds 0.5, so one
        // appears every second frame.
        emitDebt_ += ratePerSecond * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        if (n > 0) Emit(n);
        if (playTime_ >= duration) {
            if (looping) {
                // Subtracting rather than zeroing keeps the overshoot, so loops do not drift
                // later.
                playTime_ -= duration;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    // Clamped at zero so that a long step stops particles instead of reversing them.
    const float damping = std::max(0.0f, 1 - drag * dt);
    // Object-space particles need world gravity turned into the object's frame.
    Vec3 g = worldSpace ? gravity : Vec3(glm::inverse(object().rotation()) * gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + g * dt) * damping;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnUpdate() {
    Simulate(time().deltaTime);
    // everPlayed_ spares a system that is still waiting for its first Play.
    if (destroyWhenDone && everPlayed_ && !isAlive() && !object().destroying()) world().Destroy(object());
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return LerpColor(startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return p.size * Lerp(1.0f, endSizeFactor, p.age / p.lifetime);
}

}  // namespace pe
