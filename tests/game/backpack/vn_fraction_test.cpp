// Fragments drifting apart: gathered at the centre when the effect comes on, each then moving by its own
// small drift every frame, and the drifts dropped when it goes off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/backpack/vn_fraction.h"
#include "tests/support/harness.h"

TEST(VnFraction, FragmentsStartAtTheCentreAndEachDriftsItsOwnWay) {
    support::Harness h;
    VnFraction* effect = nullptr;
    h.Build("Sparks", [&](pe::Scene& scene) {
        pe::Object& root = scene.Create("Burst");
        root.SetPosition(pe::Vec3(3, 1, -2));
        root.SetActive(false);
        effect = &root.AddComponent<VnFraction>();
        for (int i = 0; i < 4; ++i) {
            pe::Object& piece = scene.Create("Piece" + std::to_string(i), &root);
            piece.SetLocalPosition(pe::Vec3(static_cast<float>(i), 5, 0));  // left where a last burst put it
            effect->fraction.emplace_back(&piece);
        }
    });
    effect->object().SetActive(true);
    ASSERT_EQ(effect->randomOffset.size(), 4u);
    for (auto& piece : effect->fraction) EXPECT_EQ(piece->localPosition(), pe::Vec3(0));

    const int frames = 30;
    h.Step(frames);
    for (std::size_t i = 0; i < effect->fraction.size(); ++i) {
        const pe::Vec3 drift = effect->randomOffset[i];
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(drift[axis]), VnFraction::kMaxDrift);
        const pe::Vec3 moved = effect->fraction[i]->localPosition();
        EXPECT_NEAR(glm::length(moved - drift * static_cast<float>(frames)), 0, 1e-4f) << "piece " << i;
    }
    EXPECT_NE(effect->randomOffset[0], effect->randomOffset[1]);

    effect->object().SetActive(false);
    EXPECT_TRUE(effect->randomOffset.empty());
    effect->object().SetActive(true);
    EXPECT_EQ(effect->randomOffset.size(), 4u) << "one drift per fragment, not one more per showing";
}
