/*
 * Checks which renderers are merged into shared meshes and which are left to draw by themselves.
 * The tests place quads in a headless world, pass the renderers found there to Update, and read
 * back the merged batches and the list of those left alone. Most call Update repeatedly on one
 * batcher, because it remembers earlier calls: what moved, switched or arrived in between is the
 * point of the test. A quad is two triangles, so triangle totals tell how many quads the batches
 * hold.
 */
#include <gtest/gtest.h>

#include "engine/render/static_batch.h"
#include "tests/engine/render/render_test_world.h"

namespace {

using pe::Vec3;
using rendertest::Place;
using rendertest::Quad;
using rendertest::TestWorld;

// Quad i stands at x = i and is all[i], which lets tests pick one by number. With nine quads, 0, 3
// and 6 are leaf and the other six bark.
struct Forest {
    TestWorld t;
    std::vector<pe::MeshRenderer*> all;
    std::shared_ptr<pe::Material> bark = std::make_shared<pe::Material>();
    std::shared_ptr<pe::Material> leaf = std::make_shared<pe::Material>();

    // `count` quads in a row 1 m apart, every third one with the second material.
    explicit Forest(int count) {
        auto mesh = Quad();
        t.Build([&](pe::Scene& s) {
            for (int i = 0; i < count; ++i)
                all.push_back(
                    &Place(s, "q", Vec3(static_cast<float>(i), 0, 0), mesh, i % 3 == 0 ? leaf : bark));
        });
    }
    // Searches the world afresh, so destroyed renderers drop out by themselves, and filters out
    // disabled ones before the batcher sees them. Call it again before each Update instead of
    // keeping the result.
    std::vector<pe::MeshRenderer*> Live() {
        std::vector<pe::MeshRenderer*> out;
        for (auto* r : t.world.FindObjectsOfType<pe::MeshRenderer>())
            if (r->enabled()) out.push_back(r);
        return out;
    }
};

std::size_t Triangles(const pe::StaticBatcher& b) {
    std::size_t n = 0;
    for (const auto& batch : b.batches()) n += batch->mesh->indices.size() / 3;
    return n;
}

TEST(StaticBatch, MergesByMaterialAndCell) {
    Forest f(30);
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(f.Live(), alone);
    EXPECT_TRUE(alone.empty());
    ASSERT_EQ(batcher.batches().size(), 2u);  // one cell, two materials
    EXPECT_EQ(Triangles(batcher), 60u);
    // A second look changes nothing and rebuilds nothing.
    const pe::Mesh* first = batcher.batches()[0]->mesh.get();
    batcher.Update(f.Live(), alone);
    EXPECT_EQ(batcher.batches()[0]->mesh.get(), first);

    // Cells split what lies far apart.
    pe::StaticBatcher small;
    small.cellSizeMetres = 10;
    small.Update(f.Live(), alone);
    // Quads 0-9, 10-19 and 20-29 fall into separate cells, and each ten contain both materials.
    EXPECT_EQ(small.batches().size(), 6u);  // three cells of 10 m, two materials each
}

// The ground receives shadows but casts none: it must not share a batch with the trees on it, and
// switching a renderer's casting later rebuilds its cell.
TEST(StaticBatch, CastersAndNonCastersBatchApart) {
    Forest f(9);
    for (int i : {1, 2}) f.all[static_cast<std::size_t>(i)]->castsShadows = false;  // two bark quads
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(f.Live(), alone);
    ASSERT_EQ(batcher.batches().size(), 3u);
    auto trianglesCasting = [&](bool casts) {
        std::size_t n = 0;
        for (const auto& b : batcher.batches())
            if (b->castsShadows == casts) n += b->mesh->indices.size() / 3;
        return n;
    };
    // Quads 1 and 2 make 2 * 2 = 4 triangles that cast nothing; the other seven make 14. Switching
    // quad 1 back moves two triangles across, giving 2 and 16, so the total stays 18.
    EXPECT_EQ(trianglesCasting(false), 4u);
    EXPECT_EQ(trianglesCasting(true), 14u);
    f.all[1]->castsShadows = true;
    batcher.Update(f.Live(), alone);
    EXPECT_EQ(trianglesCasting(false), 2u);
    EXPECT_EQ(trianglesCasting(true), 16u);
    EXPECT_TRUE(alone.empty());
}

TEST(StaticBatch, MovedRendererLeavesItsBatchForGood) {
    Forest f(9);
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(f.Live(), alone);
    f.all[1]->object().SetPosition(Vec3(1, 5, 0));  // a bark quad
    // Emptied by the test so that the size checked below counts this update's renderers and no
    // earlier ones.
    alone.clear();
    batcher.Update(f.Live(), alone);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], f.all[1]);
    EXPECT_EQ(Triangles(batcher), 16u);  // the other eight, batched again
    // It stays out even when it keeps still afterwards.
    alone.clear();
    batcher.Update(f.Live(), alone);
    EXPECT_EQ(alone.size(), 1u);
}

TEST(StaticBatch, SwitchedOffOrDestroyedRenderersDisappearFromBatches) {
    Forest f(9);
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(f.Live(), alone);
    f.all[2]->SetEnabled(false);
    f.t.world.Destroy(f.all[4]->object());
    // The step comes before the world is searched again. From here on all[4] points to a destroyed
    // renderer and must not be used; seven quads remain, hence 14 triangles.
    f.t.Step();
    alone.clear();
    batcher.Update(f.Live(), alone);
    EXPECT_TRUE(alone.empty());
    EXPECT_EQ(Triangles(batcher), 14u);
}

TEST(StaticBatch, DynamicAndTransparentRenderersDrawAlone) {
    TestWorld t;
    auto glass = std::make_shared<pe::Material>();
    glass->transparent = true;
    auto solid = std::make_shared<pe::Material>();
    t.Build([&](pe::Scene& s) {
        // Each of the first two breaks one condition for merging: the glass is static but
        // transparent, the moving one opaque but not static. The last meets both and gets a batch
        // to itself.
        Place(s, "glass", Vec3(0), Quad(), glass);
        Place(s, "moving", Vec3(1, 0, 0), Quad(), solid, false);
        Place(s, "still", Vec3(2, 0, 0), Quad(), solid);
    });
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(t.world.FindObjectsOfType<pe::MeshRenderer>(), alone);
    EXPECT_EQ(alone.size(), 2u);
    EXPECT_EQ(batcher.batches().size(), 1u);
}

TEST(StaticBatch, NewcomersJoinTheirCellsBatch) {
    Forest f(3);
    pe::StaticBatcher batcher;
    std::vector<pe::MeshRenderer*> alone;
    batcher.Update(f.Live(), alone);
    // Same material and cell as quads 1 and 2 but its own mesh object, so sharing a mesh is no
    // condition for merging. Four quads give 8 triangles, still in two batches.
    Place(f.t.world.activeScene(), "late", Vec3(1, 0, 1), Quad(), f.bark);
    batcher.Update(f.Live(), alone);
    EXPECT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(Triangles(batcher), 8u);
}

}  // namespace
