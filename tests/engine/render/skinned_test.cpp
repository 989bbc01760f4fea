#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/engine/render/render_test_world.h"

namespace {

using pe::Vec3;

TEST(Skinned, VerticesFollowTheirBonesFromTheBindPose) {
    rendertest::TestWorld t;
    pe::SkinnedMeshRenderer* skin = nullptr;
    pe::Object* arm = nullptr;
    t.Build([&](pe::Scene& s) {
        pe::Object& body = s.Create("body");
        body.SetPosition(Vec3(10, 0, 0));
        pe::Object& root = s.Create("root", &body);
        arm = &s.Create("arm", &root);
        arm->SetLocalPosition(Vec3(0, 1, 0));
        skin = &body.AddComponent<pe::SkinnedMeshRenderer>();
        skin->mesh = std::make_shared<pe::Mesh>();
        // One vertex on the root, one at the end of the arm (object space of `body`).
        skin->mesh->vertices = {{Vec3(0, 0, 0)}, {Vec3(0, 2, 0)}};
        skin->mesh->vertices[1].bone = 1;
        skin->mesh->Changed();
        skin->bones = {pe::Ref<pe::Object>(root), pe::Ref<pe::Object>(arm)};
        skin->Bind();
    });
    std::vector<pe::Mat4> m;
    skin->BoneMatrices(m);
    auto at = [&](int i) {
        return Vec3(m[skin->mesh->vertices[i].bone] * pe::Vec4(skin->mesh->vertices[i].position, 1));
    };
    EXPECT_NEAR(glm::distance(at(1), Vec3(10, 2, 0)), 0, 1e-4f) << "the bind pose changes nothing";

    // Bend the arm 90 degrees about Z at its joint: the tip swings from above the joint to its side.
    arm->SetLocalRotation(glm::angleAxis(pe::kPi / 2, Vec3(0, 0, 1)));
    skin->BoneMatrices(m);
    EXPECT_NEAR(glm::distance(at(1), Vec3(9, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(at(0), Vec3(10, 0, 0)), 0, 1e-4f);
    pe::Aabb b = skin->worldBounds();
    const pe::Aabb slack{b.min - Vec3(1e-3f), b.max + Vec3(1e-3f)};
    EXPECT_TRUE(slack.Contains(Vec3(9, 1, 0)));
    EXPECT_LT(b.max.y, 1.01f);

    // A destroyed bone leaves its vertices with the body rather than at the origin.
    t.world.Destroy(*arm);
    t.Step();
    skin->BoneMatrices(m);
    EXPECT_NEAR(glm::distance(at(1), Vec3(10, 2, 0)), 0, 1e-4f);
}

}  // namespace
