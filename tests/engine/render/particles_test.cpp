/*
 * Runs particle effects frame by frame and checks how many particles live, how they look and when
 * the effect removes itself. Effect builds a scene with one system and applies the settings before
 * the first frame. Two tests then step the world, while the third calls Emit and Simulate directly
 * to get exact values.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "tests/engine/render/render_test_world.h"

namespace {

using rendertest::TestWorld;

// The reference is good only while the effect lives. A test that expects the effect to destroy
// itself keeps a Ref, which then turns false.
pe::ParticleSystem& Effect(TestWorld& t, const std::function<void(pe::ParticleSystem&)>& setup) {
    pe::ParticleSystem* ps = nullptr;
    t.Build([&](pe::Scene& s) {
        ps = &s.Create("effect").AddComponent<pe::ParticleSystem>();
        setup(*ps);
    });
    return *ps;
}

TEST(Particles, BurstLivesItsLifetimeThenTheEffectIsDestroyed) {
    TestWorld t;
    pe::Ref<pe::ParticleSystem> ps = &Effect(t, [](pe::ParticleSystem& p) {
        p.burstCount = 12;
        p.lifetimeSeconds = 0.5f;
        p.lifetimeJitter = 0;
        p.duration = 0.1f;
    });
    t.Step();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->particles().size(), 12u);
    // 21 frames in all: past the 0.1 s of playing, short of the 0.5 s lifetime.
    t.Step(20);  // 0.35 s
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->particles().size(), 12u);
    EXPECT_FALSE(ps->isPlaying());
    // 33 frames make 0.55 s.
    t.Step(12);  // past 0.5 s
    EXPECT_FALSE(ps) << "the spent effect should destroy its object";
}

TEST(Particles, LoopingEmitsAtItsRateAndKeepsItsObject) {
    TestWorld t;
    pe::Ref<pe::ParticleSystem> ps = &Effect(t, [](pe::ParticleSystem& p) {
        p.burstCount = 0;
        p.ratePerSecond = 60;
        p.lifetimeSeconds = 10;
        p.looping = true;
        p.duration = 0.5f;
    });
    t.Step(61);  // 1 s of emission after the first frame
    ASSERT_TRUE(ps);
    // Particles live 10 s, so none has died yet and the count equals what was emitted: 60 per
    // second for one second.
    EXPECT_NEAR(static_cast<double>(ps->particles().size()), 60.0, 2.0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(Particles, CapColoursAndSizesFollowTheSettings) {
    TestWorld t;
    auto& ps = Effect(t, [](pe::ParticleSystem& p) {
        p.playOnStart = false;
        p.maxParticles = 5;
        p.startColor = pe::Color(1, 0, 0, 1);
        p.endColor = pe::Color(0, 0, 1, 0);
        p.startSize = 1;
        p.endSizeFactor = 3;
        p.lifetimeSeconds = 1;
        p.lifetimeJitter = 0;
        p.gravity = pe::Vec3(0);
        p.drag = 0;
    });
    ps.Emit(50);
    ASSERT_EQ(ps.particles().size(), 5u);
    ps.Simulate(0.5f);
    const pe::Particle& p = ps.particles()[0];
    // Halfway through life the size is midway between 1 and 1 * 3.
    EXPECT_NEAR(ps.SizeAt(p), 2.0f, 1e-4f);
    EXPECT_NEAR(ps.ColorAt(p).x, 0.5f, 1e-4f);
    EXPECT_NEAR(ps.ColorAt(p).w, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::length(p.position), ps.startSpeed * 0.5f, 1e-3f);
    t.Step(3);
    EXPECT_FALSE(ps.object().destroying()) << "an effect not set to play is not destroyed";
}

}  // namespace
