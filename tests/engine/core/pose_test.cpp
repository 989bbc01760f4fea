// World poses and pose versions stay right however moves, reads and re-parenting interleave: the cached
// world matrices are invalidated lazily, and versions add up along the parent chain.
#include <gtest/gtest.h>

#include <random>

#include "tests/engine/core/test_world.h"

namespace {

using coretest::TestWorld;

// The world matrix built from scratch, with no cache in the way.
pe::Mat4 Reference(const pe::Object& o) {
    pe::Mat4 local = glm::translate(pe::Mat4(1), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
                     glm::scale(pe::Mat4(1), o.localScale());
    return o.parent() ? Reference(*o.parent()) * local : local;
}

// Rotation and scale as products along the chain.
pe::Quat ReferenceRotation(const pe::Object& o) {
    return o.parent() ? glm::normalize(ReferenceRotation(*o.parent()) * o.localRotation())
                      : o.localRotation();
}
pe::Vec3 ReferenceScale(const pe::Object& o) {
    return o.parent() ? ReferenceScale(*o.parent()) * o.localScale() : o.localScale();
}

float AngleBetween(const pe::Quat& a, const pe::Quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

float Difference(const pe::Mat4& a, const pe::Mat4& b) {
    float d = 0;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) d = std::max(d, std::abs(a[c][r] - b[c][r]));
    return d;
}

// A hunt animal's shape: a moving root, a live body that is read every frame, and an inactive ragdoll
// that nobody reads until it is switched on.
TEST(Pose, LazyInvalidationKeepsEveryReadAndVersionRight) {
    TestWorld t;
    std::vector<pe::Object*> all;
    t.Build([&](pe::Scene& s) {
        pe::Object& root = s.Create("root");
        pe::Object& live = s.Create("live", &root);
        pe::Object& neck = s.Create("neck", &live);
        s.Create("head", &neck);
        pe::Object& dead = s.Create("dead", &root);
        pe::Object& pelvis = s.Create("pelvis", &dead);
        s.Create("thigh", &pelvis);
        dead.SetActive(false);
        pe::Object& other = s.Create("other");
        s.Create("zone", &other);
        root.ForEachInHierarchy([&](pe::Object& o) { all.push_back(&o); });
        other.ForEachInHierarchy([&](pe::Object& o) { all.push_back(&o); });
    });
    std::mt19937 rng(7);
    auto pick = [&] { return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)]; };
    auto unit = [&] { return std::uniform_real_distribution<float>(-1, 1)(rng); };
    // What each object's version and true world matrix were when last looked at.
    std::vector<uint64_t> seenVersion(all.size());
    std::vector<pe::Mat4> seenMatrix(all.size());
    // And its root with that root's own and below versions: while both stay, nothing in the tree moved.
    using Tree = std::pair<uint64_t, uint64_t>;
    auto treeOf = [](const pe::Object& root) { return Tree{root.ownPoseVersion(), root.belowPoseVersion()}; };
    std::vector<pe::Object*> seenRoot(all.size());
    std::vector<Tree> seenTree(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        seenVersion[i] = all[i]->poseVersion();
        seenMatrix[i] = Reference(*all[i]);
        seenRoot[i] = &all[i]->root();
        seenTree[i] = treeOf(*seenRoot[i]);
    }
    for (int step = 0; step < 4000; ++step) {
        pe::Object& o = *pick();
        switch (std::uniform_int_distribution<int>(0, 10)(rng)) {
            case 0:
            case 1:
                o.SetLocalPosition(pe::Vec3(unit(), unit(), unit()) * 5.0f);
                break;
            case 2:
                o.SetRotation(pe::EulerDegrees(unit() * 90, unit() * 180, unit() * 30));
                break;
            case 3:
                o.SetPose(pe::Vec3(unit(), 0, unit()) * 20.0f, pe::EulerDegrees(0, unit() * 180, 0));
                break;
            case 4: {
                // A new parent that is not below it, or none at all.
                pe::Object* to = pick();
                if (to == &o || to->IsChildOf(o)) to = nullptr;
                o.SetParent(to, unit() > 0);
                break;
            }
            case 5:
                o.SetActive(!o.activeSelf());
                break;
            case 6:
                (void)o.position();  // a root answers from its local values and stays dirty
                break;
            case 7:
                EXPECT_LT(AngleBetween(o.rotation(), ReferenceRotation(o)), 0.1f)
                    << o.name << " at step " << step;
                EXPECT_LT(glm::distance(o.lossyScale(), ReferenceScale(o)), 1e-4f) << o.name;
                break;
            case 8:
                o.SetLocalScale(pe::Vec3(1.0f + 0.5f * unit(), 1, 1.0f + 0.5f * unit()));
                break;
            default:
                EXPECT_LT(Difference(o.LocalToWorld(), Reference(o)), 1e-3f) << o.name << " at step " << step;
                break;
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const pe::Mat4 now = Reference(*all[i]);
            const uint64_t version = all[i]->poseVersion();
            if (Difference(now, seenMatrix[i]) > 1e-6f) {
                EXPECT_GT(version, seenVersion[i]) << all[i]->name << " moved unseen at step " << step;
            }
            EXPECT_GE(version, seenVersion[i]) << all[i]->name;
            pe::Object* root = &all[i]->root();
            // The tree it was in tells that something changed: it moved within it, or left it.
            const bool moved = Difference(now, seenMatrix[i]) > 1e-6f;
            if ((moved || root != seenRoot[i]) && !seenRoot[i]->parent()) {
                EXPECT_NE(treeOf(*seenRoot[i]), seenTree[i])
                    << all[i]->name << " moved or left its tree unseen at step " << step;
            }
            seenVersion[i] = version;
            seenMatrix[i] = now;
            seenRoot[i] = root;
            seenTree[i] = treeOf(*root);
        }
    }
    // Every node, switched on or not, answers its true pose at the end.
    for (pe::Object* o : all) {
        EXPECT_LT(Difference(o->LocalToWorld(), Reference(*o)), 1e-3f) << o->name;
        EXPECT_LT(glm::distance(o->position(), pe::Vec3(Reference(*o)[3])), 1e-3f) << o->name;
    }
}

TEST(Pose, AReactivatedRagdollPartStandsWhereItsMovedAnimalTookIt) {
    TestWorld t;
    pe::Object *root = nullptr, *thigh = nullptr, *dead = nullptr;
    t.Build([&](pe::Scene& s) {
        root = &s.Create("root");
        dead = &s.Create("dead", root);
        thigh = &s.Create("thigh", &s.Create("pelvis", dead));
        thigh->SetLocalPosition({0, 1, 0.5f});
        dead->SetActive(false);
    });
    EXPECT_NEAR(glm::distance(thigh->position(), pe::Vec3(0, 1, 0.5f)), 0, 1e-5f);
    const uint64_t before = thigh->poseVersion();
    // Many moves while the ragdoll sleeps; only the root is ever read.
    for (int i = 1; i <= 100; ++i) {
        root->SetPose(pe::Vec3(static_cast<float>(i), 0, 0), pe::EulerDegrees(0, static_cast<float>(i), 0));
        (void)root->position();
    }
    root->SetPose(pe::Vec3(10, 0, 0), pe::EulerDegrees(0, 90, 0));
    dead->SetActive(true);
    EXPECT_GT(thigh->poseVersion(), before);
    EXPECT_NEAR(glm::distance(thigh->position(), pe::Vec3(10.5f, 1, 0)), 0, 1e-4f);
    root->SetPosition({20, 0, 0});
    EXPECT_NEAR(glm::distance(thigh->position(), pe::Vec3(20.5f, 1, 0)), 0, 1e-4f);
}

}  // namespace
