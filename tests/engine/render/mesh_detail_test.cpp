// The coarse copies bodies are drawn with far off.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/render/mesh_detail.h"

namespace {

using pe::Vec3;

// A faceted 2 x 2 m sheet facing up, 20 x 20 cells of two triangles with their own corners; the left
// half red on bone 0, the right half blue on bone 1.
pe::Mesh Sheet() {
    pe::Mesh m;
    constexpr int kCells = 20;
    constexpr float kStep = 2.0f / kCells;
    const uint32_t red = pe::PackColor(pe::Color(1, 0, 0, 1)), blue = pe::PackColor(pe::Color(0, 0, 1, 1));
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            const Vec3 a(-1 + x * kStep, 0, -1 + z * kStep);
            const Vec3 b = a + Vec3(0, 0, kStep), c = a + Vec3(kStep, 0, kStep), d = a + Vec3(kStep, 0, 0);
            const uint32_t bone = x < kCells / 2 ? 0 : 1;
            for (const auto& tri : {std::array<Vec3, 3>{a, b, c}, std::array<Vec3, 3>{a, c, d}})
                for (const Vec3& p : tri) {
                    m.indices.push_back(static_cast<uint32_t>(m.vertices.size()));
                    m.vertices.push_back({p, Vec3(0, 1, 0), bone ? blue : red, {0, 0}, bone});
                }
        }
    m.Changed();
    return m;
}

TEST(MeshDetail, ACoarseCopyKeepsShapeSidesBonesAndColoursWithAFractionOfTheTriangles) {
    const pe::Mesh sheet = Sheet();
    ASSERT_GT(glm::cross(sheet.vertices[1].position - sheet.vertices[0].position,
                         sheet.vertices[2].position - sheet.vertices[0].position)
                  .y,
              0);
    EXPECT_EQ(pe::CoarseCopy(sheet, 0).triangleCount(), sheet.triangleCount());

    const pe::Mesh coarse = pe::CoarseCopy(sheet, 0.5f);
    EXPECT_GT(coarse.triangleCount(), 4);
    EXPECT_LT(coarse.triangleCount(), sheet.triangleCount() / 8);
    // Corners are shared, and only those of faces that are left are kept.
    EXPECT_LT(coarse.vertices.size(), static_cast<std::size_t>(coarse.triangleCount()) * 3 / 2);
    std::vector<bool> used(coarse.vertices.size());
    for (uint32_t i : coarse.indices) used[i] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    // The same sheet: within the old bounds and reaching most of the way to its edges.
    EXPECT_GT(coarse.bounds().max.x - coarse.bounds().min.x, 1.5f);
    EXPECT_GT(coarse.bounds().max.z - coarse.bounds().min.z, 1.5f);
    EXPECT_GE(coarse.bounds().min.x, sheet.bounds().min.x - 1e-5f);
    EXPECT_LE(coarse.bounds().max.x, sheet.bounds().max.x + 1e-5f);
    for (std::size_t t = 0; t < coarse.indices.size(); t += 3) {
        const pe::Vertex &a = coarse.vertices[coarse.indices[t]], &b = coarse.vertices[coarse.indices[t + 1]],
                         &c = coarse.vertices[coarse.indices[t + 2]];
        EXPECT_GT(glm::cross(b.position - a.position, c.position - a.position).y, 0) << "face " << t / 3;
        EXPECT_TRUE(a.bone == b.bone && b.bone == c.bone) << "a face across the two bones";
    }
    for (const pe::Vertex& v : coarse.vertices) {
        EXPECT_NEAR(v.normal.y, 1, 1e-4f);
        if (std::abs(v.position.x) > 0.01f) {
            EXPECT_EQ(v.bone, v.position.x < 0 ? 0u : 1u);
        }
        EXPECT_EQ(v.color, pe::PackColor(v.bone ? pe::Color(0, 0, 1, 1) : pe::Color(1, 0, 0, 1)));
    }
}

}  // namespace

// Equal corners merge; a corner where two bones (or colours) meet stays one per side; every triangle keeps
// the very vertices it had.
TEST(MeshDetail, MergingEqualVerticesSharesCornersAndKeepsEveryTriangleAsItWas) {
    // 4 x 3 whole-metre cells of two triangles with their own corners, the right half on bone 1.
    pe::Mesh sheet;
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 4; ++x) {
            const Vec3 a(x, 0, z), b(x, 0, z + 1), c(x + 1, 0, z + 1), d(x + 1, 0, z);
            const uint32_t bone = x < 2 ? 0 : 1;
            for (const Vec3& p : {a, b, c, a, c, d}) {
                sheet.indices.push_back(static_cast<uint32_t>(sheet.vertices.size()));
                sheet.vertices.push_back({p, Vec3(0, 1, 0), 0xFFFFFFFFu, {0, 0}, bone});
            }
        }
    sheet.Changed();
    pe::Mesh merged = sheet;
    const uint64_t version = merged.version();
    constexpr std::size_t kCorners = 2 * 3 * 4;  // each half: 3 x 4 corners
    EXPECT_EQ(pe::MergeEqualVertices(merged), sheet.vertices.size() - kCorners);
    ASSERT_EQ(merged.vertices.size(), kCorners);
    ASSERT_EQ(merged.indices.size(), sheet.indices.size());
    EXPECT_NE(merged.version(), version);
    for (std::size_t i = 0; i < sheet.indices.size(); ++i) {
        const pe::Vertex &was = sheet.vertices[sheet.indices[i]], &is = merged.vertices[merged.indices[i]];
        ASSERT_EQ(is.position, was.position) << "corner " << i;
        ASSERT_EQ(is.bone, was.bone) << "corner " << i;
    }
    // Nothing left to merge: the mesh is untouched.
    const uint64_t after = merged.version();
    EXPECT_EQ(pe::MergeEqualVertices(merged), 0u);
    EXPECT_EQ(merged.version(), after);
}
