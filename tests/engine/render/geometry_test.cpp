// Meshes, boxes and the view volume: what culling and batching stand on.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace {

using pe::Aabb;
using pe::Mat4;
using pe::Vec3;

// The corners run so that (0,1,0) x (1,0,0) = (0,0,-1). Normals are computed from the mesh instead
// of written out, so the index order here decides the side the mirror test starts from.
pe::Mesh Triangle() {
    pe::Mesh m;
    m.vertices = {{Vec3(0, 0, 0)}, {Vec3(0, 1, 0)}, {Vec3(1, 0, 0)}};
    m.indices = {0, 1, 2};
    m.RecalculateNormals();
    return m;
}

TEST(Geometry, RotatedBoxStaysInsideItsTransformedBounds) {
    Aabb unit{Vec3(-1, -2, -3), Vec3(1, 2, 3)};
    // The factors apply from right to left: the box first turns 0.7 radians about a slanted axis,
    // then moves 10 along x. After such a turn its corners no longer line up with the axes, so the
    // bounds have to be found anew.
    Mat4 m =
        glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::rotate(Mat4(1), 0.7f, glm::normalize(Vec3(1, 1, 0)));
    Aabb t = unit.Transformed(m);
    for (float x : {-1.0f, 1.0f})
        for (float y : {-2.0f, 2.0f})
            for (float z : {-3.0f, 3.0f}) {
                Vec3 p = Vec3(m * pe::Vec4(x, y, z, 1));
                // A corner that defines a face of the bounds may land a hair outside them through
                // float rounding; 1e-4 absorbs that.
                const Aabb slack{t.min - Vec3(1e-4f), t.max + Vec3(1e-4f)};
                EXPECT_TRUE(slack.Contains(p)) << p.x << " " << p.y << " " << p.z;
            }
    // Tight for a pure move.
    Aabb moved = unit.Transformed(glm::translate(Mat4(1), Vec3(5, 5, 5)));
    EXPECT_NEAR(moved.min.x, 4, 1e-5f);
    EXPECT_NEAR(moved.max.z, 8, 1e-5f);
}

TEST(Geometry, AppendKeepsFacesOutwardEvenWhenMirrored) {
    const pe::Mesh tri = Triangle();
    ASSERT_LT(tri.vertices[0].normal.z, 0);  // (b - a) x (c - a) points to -Z
    for (float mirror : {1.0f, -1.0f}) {
        pe::Mesh m;
        // The triangle lies in z = 0, so scaling z by -1 leaves its corners in place and flips
        // just the normal, from -1 to +1. The face read back through the indices can agree with it
        // only if Append also reverses the winding.
        m.Append(tri, glm::scale(Mat4(1), Vec3(1, 1, mirror)));
        const Vec3 a = m.vertices[m.indices[0]].position, b = m.vertices[m.indices[1]].position,
                   c = m.vertices[m.indices[2]].position;
        Vec3 face = glm::cross(b - a, c - a);
        // The winding and the carried normal must agree after any transform.
        EXPECT_GT(glm::dot(face, m.vertices[0].normal), 0) << "mirror " << mirror;
        EXPECT_NEAR(m.vertices[0].normal.z, -mirror, 1e-5f);
    }
}

TEST(Geometry, AppendGrowsBoundsAndVersion) {
    pe::Mesh m;
    m.Append(Triangle(), glm::translate(Mat4(1), Vec3(-5, 0, 0)));
    uint64_t v = m.version();
    m.Append(Triangle(), glm::translate(Mat4(1), Vec3(5, 0, 2)));
    EXPECT_GT(m.version(), v);
    EXPECT_NEAR(m.bounds().min.x, -5, 1e-5f);
    EXPECT_NEAR(m.bounds().max.x, 6, 1e-5f);
    EXPECT_NEAR(m.bounds().max.z, 2, 1e-5f);
    EXPECT_EQ(m.triangleCount(), 2);
}

TEST(Geometry, ColourPackingRoundTrips) {
    pe::Color c(0.2f, 0.4f, 0.6f, 0.8f);
    pe::Color back = pe::UnpackColor(pe::PackColor(c));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], c[i], 1.0f / 255);
}

struct FrustumCase {
    Vec3 centre;
    bool visible;
    const char* what;
};

TEST(Geometry, FrustumKeepsWhatTheCameraSees) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    pe::Camera* cam = nullptr;
    world.LoadSceneNow("t", [&](pe::Scene& s) { cam = &s.Create("cam").AddComponent<pe::Camera>(); });
    cam->fieldOfView = 60;
    cam->nearClip = 0.5f;
    cam->farClip = 100;
    // With 60 degrees as the vertical angle, the half height at depth 10 is 10 * tan(30) = 5.77
    // and the half width 5.77 * 16 / 9 = 10.26, so the box from x = 8 to 10 still fits at the
    // right edge.
    const pe::Frustum f(cam->ProjectionMatrix(16.0f / 9) * pe::RenderViewMatrix(*cam));
    for (const FrustumCase& c :
         {FrustumCase{{0, 0, 10}, true, "ahead"}, FrustumCase{{0, 0, -10}, false, "behind"},
          FrustumCase{{40, 0, 10}, false, "far to the right"}, FrustumCase{{0, 30, 10}, false, "far above"},
          FrustumCase{{0, 0, 150}, false, "past far"}, FrustumCase{{0, 0, 100.5f}, true, "straddling far"},
          FrustumCase{{9, 0, 10}, true, "at the right edge"}}) {
        // The box reaches 1 to either side of its centre: at z = 100.5 it spans 99.5 to 101.5 and
        // crosses the far plane at 100, and being partly inside counts as visible.
        Aabb box{c.centre - Vec3(1), c.centre + Vec3(1)};
        EXPECT_EQ(f.Intersects(box), c.visible) << c.what;
    }
}

TEST(Geometry, ViewPutsPlusXOnTheRightOfTheScreen) {
    pe::HeadlessPlatform platform;
    pe::World world(platform);
    pe::Camera* cam = nullptr;
    world.LoadSceneNow("t", [&](pe::Scene& s) { cam = &s.Create("cam").AddComponent<pe::Camera>(); });
    cam->object().SetRotation(pe::EulerDegrees(0, 90, 0));  // now looking along +X; +Z is to the left
    Mat4 vp = cam->ProjectionMatrix(1) * pe::RenderViewMatrix(*cam);
    // Dividing by w gives -1 at the left edge, 0 in the middle and 1 at the right. The sign can be
    // read this way for points in front of the camera, hence x = 10 in the probes.
    auto ndcX = [&](Vec3 p) {
        pe::Vec4 c = vp * pe::Vec4(p, 1);
        return c.x / c.w;
    };
    EXPECT_NEAR(ndcX(Vec3(10, 0, 0)), 0, 1e-4f);
    // Turned right by 90 degrees, the old forward (+Z) lies on the left, -Z on the right.
    EXPECT_LT(ndcX(Vec3(10, 0, 2)), 0);
    EXPECT_GT(ndcX(Vec3(10, 0, -2)), 0);
    // And the camera's own right is on the right.
    EXPECT_GT(ndcX(Vec3(10, 0, 0) + cam->object().right()), 0);
}

}  // namespace
