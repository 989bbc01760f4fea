// The short-lived objects' ends: a lifetime counted in game time, and the coin-toss of decorations.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/camera/lifetime_destroyer.h"
#include "tests/support/harness.h"

TEST(LifetimeDestroyer, GoesInTheFirstFrameAfterItsAgePassesTheLifetime) {
    // {lifetime, frames it is still there for}: with 0 the first frame only starts the count.
    struct Case {
        float lifeTime;
        int framesKept;
    };
    for (const Case c : {Case{0, 1}, Case{0.11f, 7}}) {
        support::Harness h;
        pe::Object* spark = nullptr;
        h.Build("Sparks", [&](pe::Scene& scene) {
            spark = &scene.Create("Spark");
            spark->AddComponent<LifetimeDestroyer>().LifeTime = c.lifeTime;
        });
        // The Ref turns false once the object is destroyed, while the raw pointer would dangle.
        pe::Ref<pe::Object> ref(spark);
        h.Step(c.framesKept);
        EXPECT_TRUE(ref) << "lifetime " << c.lifeTime;
        h.Step();
        EXPECT_FALSE(ref) << "lifetime " << c.lifeTime;
    }
}

TEST(LifetimeDestroyer, APauseHoldsItsAge) {
    support::Harness h;
    pe::Object* spark = nullptr;
    h.Build("Sparks", [&](pe::Scene& scene) {
        spark = &scene.Create("Spark");
        spark->AddComponent<LifetimeDestroyer>().LifeTime = 0.5f;
    });
    pe::Ref<pe::Object> ref(spark);
    h.world().time().timeScale = 0;
    // Two seconds of frames, four times the lifetime, add no age at a time scale of 0. The 40
    // frames afterwards are about 0.67 s, enough to pass 0.5.
    h.Step(120);
    EXPECT_TRUE(ref);
    h.world().time().timeScale = 1;
    h.Step(40);
    EXPECT_FALSE(ref);
}

TEST(Destroyer, LeavesAboutHalfOfManyInPlace) {
    support::Harness h;
    std::vector<pe::Ref<pe::Object>> pieces;
    h.Build("Litter", [&](pe::Scene& scene) {
        for (int i = 0; i < 200; ++i) {
            pe::Object& o = scene.Create("Piece" + std::to_string(i));
            o.AddComponent<Destroyer>();
            pieces.emplace_back(&o);
        }
    });
    h.Step(2);
    int kept = 0;
    for (auto& p : pieces) kept += p ? 1 : 0;
    // For 200 fair tosses the mean is 100 and the standard deviation about 7, so these bounds lie
    // over four deviations out and a chance failure is very rare.
    EXPECT_GT(kept, 70);
    EXPECT_LT(kept, 130);
    h.Step(10);
    int later = 0;
    for (auto& p : pieces) later += p ? 1 : 0;
    EXPECT_EQ(later, kept) << "the toss is made once";
}
