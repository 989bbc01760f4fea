/*
 * Poses small models with procedural clips and checks where their nodes end up, relative to the
 * rest pose they had before. HeadController() gives two states that move different nodes, so a
 * fade or a change of controller shows which parts are blended, held or put back. Most steps are a
 * quarter of the one-second pass, which puts swings and bobs at a peak or at zero. The last test
 * samples a clip directly, without a world.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_fixture.h"

using animtest::AnimWorld;
using pe::Quat;
using pe::Vec3;

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// doubling. The absolute value is there because q and -q are the same rotation, and the minimum
// because rounding may lift the product above 1, where acos gives NaN. The result has no sign:
// +30° and -30° both read as 30.
float AngleBetween(const Quat& a, const Quat& b) {
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))) * pe::kRadToDeg;
}

// "chew" swings the jaw and bobs the body; "rest" holds the neck turned and leaves the jaw alone.
std::shared_ptr<pe::AnimatorController> HeadController() {
    auto chew = std::make_shared<pe::ProceduralClip>();
    // "model" is the name of the root itself, so the bob moves the whole model.
    chew->Swing("jaw", {1, 0, 0}, 30.0f).Bob("model", {0, 0.1f, 0});
    auto rest = std::make_shared<pe::ProceduralClip>();
    // Equal start and end angles make a pose that does not change during the pass, which the pose
    // version test needs.
    rest->Turn("neck", {0, 1, 0}, 40.0f, 40.0f);
    auto c = std::make_shared<pe::AnimatorController>("head");
    // Added first and with no default set, "chew" is what plays until a test asks for "rest".
    c->AddState({.name = "chew", .lengthSeconds = 1.0f, .loop = true, .clip = chew});
    c->AddState({.name = "rest", .lengthSeconds = 1.0f, .loop = true, .clip = rest});
    return c;
}

TEST(AnimatorPose, ClipsMoveNamedNodesFromTheirRestPose) {
    AnimWorld w(0.25);
    pe::Object& root = w.world.activeScene().Create("model");
    root.SetLocalPosition({5, 1, 0});
    // The jaw sits two levels down and has a turned rest pose: the clip has to find it by name
    // below "head" and apply its swing on top of that rotation, about the jaw's own axis.
    pe::Object& jaw = w.world.activeScene().Create("jaw", &w.world.activeScene().Create("head", &root));
    const Quat jawRest = pe::EulerDegrees(0, 90, 0);
    jaw.SetLocalPose({0, 0.2f, 0.3f}, jawRest);
    auto& animator = root.AddComponent<pe::Animator>();
    animator.SetController(HeadController());

    w.Step();  // a quarter pass: the swing and the bob are at their peaks
    EXPECT_LT(
        AngleBetween(jaw.localRotation(), jawRest * glm::angleAxis(30.0f * pe::kDegToRad, Vec3(1, 0, 0))),
        0.1f);
    EXPECT_NEAR(glm::length(jaw.localPosition() - Vec3(0, 0.2f, 0.3f)), 0.0f, 1e-6f);
    EXPECT_NEAR(root.localPosition().y, 1.1f, 1e-5f);
    w.Step(2);  // three quarters: the other way
    EXPECT_LT(
        AngleBetween(jaw.localRotation(), jawRest * glm::angleAxis(-30.0f * pe::kDegToRad, Vec3(1, 0, 0))),
        0.1f);
    EXPECT_NEAR(root.localPosition().y, 0.9f, 1e-5f);
}

TEST(AnimatorPose, ACrossFadeBlendsTheTwoClipsAndPartsOnlyTheOldStateMovedReturnToRest) {
    AnimWorld w(0.25);
    auto m = w.Spawn(HeadController(), {}, {"jaw", "neck"});
    w.Step();  // jaw at +30°
    m.animator->CrossFade("rest", 1.0f);
    w.Step(2);  // half-way: the jaw swings from its own clip at three quarters (-30°), weighted half
    const float jawAngle = AngleBetween(m.Node("jaw")->localRotation(), pe::kIdentityRotation);
    // Half of the 30° swing is left, since "rest" does not move the jaw and its share is the rest
    // pose. The neck likewise has half of its 40°.
    EXPECT_NEAR(jawAngle, 15.0f, 0.1f);
    EXPECT_NEAR(AngleBetween(m.Node("neck")->localRotation(), pe::kIdentityRotation), 20.0f, 0.1f);
    w.Step(2);
    EXPECT_FALSE(m.animator->IsInTransition());
    EXPECT_LT(AngleBetween(m.Node("jaw")->localRotation(), pe::kIdentityRotation), 0.1f);
    EXPECT_NEAR(AngleBetween(m.Node("neck")->localRotation(), pe::kIdentityRotation), 40.0f, 0.1f);
}

TEST(AnimatorPose, AStillPoseLeavesTheNodesPoseVersionAlone) {
    AnimWorld w;
    auto m = w.Spawn(HeadController(), {}, {"jaw", "neck"});
    m.animator->Play("rest");
    // These steps let the held pose be written once before the version is read; after that the
    // same pose must not count as a change.
    w.Step(2);
    const uint64_t version = m.Node("neck")->poseVersion();
    w.Step(10);
    EXPECT_EQ(m.Node("neck")->poseVersion(), version);
}

TEST(AnimatorPose, ANodeTheModelLacksIsReportedOnceAndTheRestStillMoves) {
    pe::LogCapture log;
    AnimWorld w(0.25);
    auto m = w.Spawn(HeadController(), {}, {"neck"});
    w.Step(4);
    EXPECT_EQ(log.Count("has no node 'jaw'"), 1);
    EXPECT_NEAR(m.root->localPosition().y, 0.0f, 1e-5f);  // the bob at a whole pass
    w.Step();
    EXPECT_NEAR(m.root->localPosition().y, 0.1f, 1e-5f);
}

TEST(AnimatorPose, ChangingTheControllerPutsThePartsBackAtRest) {
    AnimWorld w(0.25);
    auto m = w.Spawn(HeadController(), {}, {"jaw", "neck"});
    m.Node("jaw")->SetLocalPosition({0, 0.5f, 0});
    w.Step();
    // The parts return within this call, before any further step. The comparisons are exact
    // because the rest pose is put back, not worked out again; the jaw's place set above is part
    // of it.
    m.animator->SetController(nullptr);
    EXPECT_EQ(m.Node("jaw")->localRotation(), pe::kIdentityRotation);
    EXPECT_EQ(m.Node("jaw")->localPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(m.root->localPosition(), Vec3(0));
    w.Step(3);  // no controller: nothing plays, nothing moves
    EXPECT_EQ(m.root->localPosition(), Vec3(0));
    EXPECT_TRUE(m.animator->GetCurrentStateInfo().name.empty());
}

TEST(ProceduralClip, ChannelsOfOneNodeAddUp) {
    pe::ProceduralClip clip;
    clip.Move("arm", {0, 0, 0}, {0, 0, 2}).Bob("arm", {1, 0, 0}).Turn("arm", {0, 0, 1}, 0, 90);
    // Three channels on "arm" share one node entry, so the array of one pose below is large
    // enough.
    ASSERT_EQ(clip.nodes().size(), 1u);
    pe::NodePose out[1];
    clip.Sample(0.25f, out);
    EXPECT_NEAR(out[0].position.x, 1.0f, 1e-5f);
    // Move eases in and out by t * t * (3 - 2t): at 0.25 that is 0.15625, so z is 0.3125 of the 2
    // units, and at 1 it is the full 2. The bob is at its peak at a quarter.
    EXPECT_NEAR(out[0].position.z, 2.0f * (0.25f * 0.25f * (3 - 0.5f)), 1e-5f);
    clip.Sample(1.0f, out);
    EXPECT_NEAR(AngleBetween(out[0].rotation, pe::kIdentityRotation), 90.0f, 0.1f);
    EXPECT_NEAR(out[0].position.z, 2.0f, 1e-5f);
}

}  // namespace
