/*
 * Shakes a node that rests 1.6 m up and reads its local position frame by frame. The shake adds an
 * offset to wherever the node stands and takes it away again, so the tests can measure it against
 * the rest position and check that other moves survive. The amplitude bounds that offset and falls
 * away over the duration of the shake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kits/camera_shake.h"
#include "tests/engine/kits/kits_fixture.h"

using namespace kittest;
using pe::Vec3;

namespace {

struct Shaken : KitWorld {
    pe::Object* eye = nullptr;
    pe::CameraShake* shake = nullptr;
    Shaken() {
        Build([&](pe::Scene& s) {
            eye = &Place(s, "eye", {0, 1.6f, 0});
            shake = &eye->AddComponent<pe::CameraShake>();
        });
        Step();
    }
};

TEST(CameraShake, DecaysAlongTheChosenAxesAndEndsBackAtRest) {
    Shaken t;
    EXPECT_EQ(pe::CameraShake::Find(t.world), t.shake);
    t.shake->Shake(0.4f, 10, Vec3(0, 1, 0));
    // The first two keep the largest offset seen in each half of the shake. The last starts huge
    // so that the first frame passes the falling check.
    float firstHalf = 0, secondHalf = 0, lastAmplitude = 1e9f;
    // The cast rounds down, so the loop may stop just short of 0.4 s; the two steps after it carry
    // the shake past its end.
    const int frames = static_cast<int>(0.4f / kStep);
    for (int i = 0; i < frames; ++i) {
        t.Step();
        Vec3 off = t.eye->localPosition() - Vec3(0, 1.6f, 0);
        EXPECT_FLOAT_EQ(off.x, 0) << "vertical only";
        EXPECT_FLOAT_EQ(off.z, 0) << "vertical only";
        EXPECT_LE(std::abs(off.y), t.shake->amplitude() + 1e-6f) << "within the envelope";
        EXPECT_LE(t.shake->amplitude(), lastAmplitude) << "the envelope only falls";
        lastAmplitude = t.shake->amplitude();
        (i < frames / 2 ? firstHalf : secondHalf) =
            std::max(i < frames / 2 ? firstHalf : secondHalf, std::abs(off.y));
    }
    // The bar is well below the starting 0.1 m because frames need not sample the swing at its
    // peak.
    EXPECT_GT(firstHalf, 0.04f) << "10 x 1 cm at the start";
    EXPECT_LT(secondHalf, firstHalf);
    t.Step(2);
    EXPECT_FALSE(t.shake->shaking());
    EXPECT_EQ(t.eye->localPosition(), Vec3(0, 1.6f, 0));
}

TEST(CameraShake, KeepsWhatElseMovesTheNodeAndLetsOnlyAStrongerShakeReplaceIt) {
    Shaken t;
    t.shake->Shake(0.5f, 20);
    t.Step(3);
    const float strong = t.shake->amplitude();
    t.shake->Shake(0.5f, 1);  // weaker: ignored
    EXPECT_FLOAT_EQ(t.shake->amplitude(), strong);
    // Something else walks the node meanwhile; the shake leaves that move alone.
    t.eye->SetLocalPosition(t.eye->localPosition() + Vec3(2, 0, 0));
    t.Seconds(0.6f);
    // The shake has to take back only its own offset. Returning to a position saved at the start
    // would lose the 2 m move.
    EXPECT_NEAR(t.eye->localPosition().x, 2, 1e-5f);
    EXPECT_NEAR(t.eye->localPosition().y, 1.6f, 1e-5f);
    t.shake->Shake(1, 100);
    // At 1 cm for each unit of strength, 100 would be a full metre without the limit.
    EXPECT_FLOAT_EQ(t.shake->amplitude(), t.shake->maximumAmplitudeMetres) << "capped";
    t.Step();
    t.shake->SetEnabled(false);
    EXPECT_NEAR(t.eye->localPosition().y, 1.6f, 1e-5f) << "switching it off puts the node back";
}

}  // namespace
