#include <gtest/gtest.h>

#include "engine/audio/spatial.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audiotest::AudioWorld;
using audiotest::Tone;
using pe::AudioRolloff;

TEST(AudioSpatial, DistanceFalloff) {
    struct Case {
        AudioRolloff rolloff;
        float distance;
        float gain;
    };
    // min 2 m, max 10 m
    for (Case c : {Case{AudioRolloff::Logarithmic, 0, 1}, Case{AudioRolloff::Logarithmic, 2, 1},
                   Case{AudioRolloff::Logarithmic, 4, 0.5f}, Case{AudioRolloff::Logarithmic, 10, 0.2f},
                   Case{AudioRolloff::Logarithmic, 100, 0.2f}, Case{AudioRolloff::Linear, 1, 1},
                   Case{AudioRolloff::Linear, 6, 0.5f}, Case{AudioRolloff::Linear, 10, 0},
                   Case{AudioRolloff::Linear, 50, 0}})
        EXPECT_NEAR(pe::DistanceGain(c.distance, 2, 10, c.rolloff), c.gain, 1e-5)
            << (c.rolloff == AudioRolloff::Linear ? "linear " : "log ") << c.distance << " m";
    // Settings a designer can get wrong give a finite gain, not a division by zero.
    EXPECT_NEAR(pe::DistanceGain(5, 0, 10, AudioRolloff::Logarithmic), 0.002f, 1e-5);
    EXPECT_EQ(pe::DistanceGain(5, 3, 1, AudioRolloff::Linear), 0.0f);
}

TEST(AudioSpatial, BlendFadesDistanceAndDirectionIn) {
    const pe::ListenerPose listener;  // origin, facing +z
    struct Case {
        float blend;
        float gain;
        float pan;
    };
    for (Case c : {Case{0, 1, 0}, Case{0.5f, 0.625f, 0.5f}, Case{1, 0.25f, 1}, Case{7, 0.25f, 1}}) {
        const auto s =
            pe::Spatialise(listener, pe::Vec3(4, 0, 0), c.blend, 1, 100, AudioRolloff::Logarithmic);
        EXPECT_NEAR(s.gain, c.gain, 1e-5) << "blend " << c.blend;
        EXPECT_NEAR(s.pan, c.pan, 1e-5) << "blend " << c.blend;
    }
    // A sound on the listener comes from nowhere in particular.
    EXPECT_EQ(pe::Spatialise(listener, pe::Vec3(0), 1, 1, 100, AudioRolloff::Logarithmic).pan, 0.0f);
}

TEST(AudioSpatial, DirectionIsInTheListenersFrame) {
    // Turned a quarter to the right (now facing +x): +x is ahead and +z on the left.
    const pe::ListenerPose listener{pe::Vec3(10, 0, 0),
                                    glm::angleAxis(glm::radians(90.0f), pe::Vec3(0, 1, 0))};
    struct Case {
        pe::Vec3 at;
        pe::Vec3 heard;
    };
    for (Case c : {Case{{20, 0, 0}, {0, 0, 1}}, Case{{10, 0, 5}, {-1, 0, 0}}, Case{{10, 3, 0}, {0, 1, 0}}}) {
        const auto s = pe::Spatialise(listener, c.at, 1, 1, 100, AudioRolloff::Logarithmic);
        EXPECT_NEAR(glm::distance(s.direction, c.heard), 0.0f, 1e-5)
            << s.direction.x << "," << s.direction.y << "," << s.direction.z;
    }
}

TEST(AudioSpatial, SystemFollowsTheListenerAndTheSourceEveryFrame) {
    AudioWorld w;
    pe::Object& ears = w.world.activeScene().Create("player");
    ears.AddComponent<pe::AudioListener>();
    ears.SetPosition(pe::Vec3(0, 0, -10));
    auto& roar = w.Source(Tone(5.0, "roar"), pe::Vec3(0, 0, -8));
    roar.spatialBlend = 1;
    roar.minDistance = 2;
    roar.Play();
    EXPECT_NEAR(w.VoiceOf("roar")->params.gain, 1.0f, 1e-5) << "placed right when it starts";
    roar.object().SetPosition(pe::Vec3(0, 0, -2));  // 8 m ahead
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("roar")->params.gain, 0.25f, 1e-5);
    EXPECT_NEAR(w.VoiceOf("roar")->params.direction.z, 1.0f, 1e-5);
    ears.SetPosition(pe::Vec3(0, 0, -6));
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("roar")->params.gain, 0.5f, 1e-5);

    ears.SetActive(false);  // no listener: heard from the origin
    w.Run(AudioWorld::kStep);
    EXPECT_NEAR(w.VoiceOf("roar")->params.gain, 1.0f, 1e-5);

    // Fallen silent for a while, then sounding again, by a clip or a one-shot: followed again.
    ears.SetActive(true);
    roar.Stop();
    w.Run(0.5);
    for (bool oneShot : {false, true}) {
        SCOPED_TRACE(oneShot ? "a one-shot" : "the clip");
        roar.object().SetPosition(pe::Vec3(0, 0, -2));
        if (oneShot)
            roar.PlayOneShot(Tone(0.5, "grunt"));
        else
            roar.Play();
        roar.object().SetPosition(pe::Vec3(0, 0, 2));  // 8 m ahead of the ears at -6
        w.Run(AudioWorld::kStep);
        EXPECT_NEAR(w.VoiceOf(oneShot ? "grunt" : "roar")->params.gain, 0.25f, 1e-5);
        roar.Stop();
        w.Run(1.0);
    }
}

}  // namespace
