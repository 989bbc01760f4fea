// The interface as the renderer draws it: items from the toolkit's layout, triangles batched by texture.
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/render/ui_collect.h"
#include "engine/render/ui_draw.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render/render_test_world.h"

namespace {

using pe::Vec2;

// Starts above any coordinate used here, so the first vertex replaces it; an empty list would give
// back 1e9 itself.
Vec2 Lo(const pe::UiDrawList& l) {
    Vec2 lo(1e9f);
    for (const auto& v : l.vertices) lo = glm::min(lo, v.position);
    return lo;
}
Vec2 Hi(const pe::UiDrawList& l) {
    Vec2 hi(-1e9f);
    for (const auto& v : l.vertices) hi = glm::max(hi, v.position);
    return hi;
}

TEST(InterfaceDraw, BatchesByTextureAndClipInDrawOrder) {
    // Both textures have the same size, so only the identity of the texture can separate their
    // batches.
    auto a = std::make_shared<pe::Texture>(4, 4), b = std::make_shared<pe::Texture>(4, 4);
    pe::UiDrawList list;
    auto item = [](std::shared_ptr<pe::Texture> t, float x) {
        pe::UiItem i = pe::UiItem::Box(Vec2(x, 0), Vec2(x + 10, 10), pe::Color(1));
        i.texture = std::move(t);
        return i;
    };
    list.Add(item(a, 0), nullptr);
    list.Add(item(a, 10), nullptr);
    list.Add(item(b, 20), nullptr);
    // It shares texture b with the item before it, so the clip rectangle alone must start the
    // third batch.
    pe::UiItem clipped = item(b, 30);
    clipped.clip = true;
    clipped.clipMax = Vec2(35, 10);
    list.Add(clipped, nullptr);
    pe::UiItem invisible = item(a, 40);
    // Zero alpha leaves nothing to see. Were this item added, its change of texture would open a
    // fourth batch.
    invisible.color.w = 0;
    list.Add(invisible, nullptr);
    ASSERT_EQ(list.batches.size(), 3u);
    // Two boxes of texture a share this batch, each with two triangles: 2 * 6 = 12 indices.
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, b);
    EXPECT_TRUE(list.batches[2].clip);
    // Four visible boxes at two triangles each; the clipped one still counts in full.
    EXPECT_EQ(list.triangleCount(), 8);
}

TEST(InterfaceDraw, FillTrianglesAndSpriteRectanglesMapOntoTheItem) {
    pe::UiItem i = pe::UiItem::Box(Vec2(100, 200), Vec2(200, 300), pe::Color(1));
    // The lower half of the rectangle (unit y up) is the bottom half on the screen (y down).
    i.triangles = {{Vec2(0, 0), Vec2(0, 0.5f), Vec2(1, 0.5f)}, {Vec2(0, 0), Vec2(1, 0.5f), Vec2(1, 0)}};
    // Laid out as x, y, width, height with y up, so unit x from 0 to 1 becomes u from 0.5 to 1.
    i.uvRect = pe::Vec4(0.5f, 0.5f, 0.5f, 0.5f);  // the texture's upper-right quarter
    i.texture = std::make_shared<pe::Texture>(8, 8);
    pe::UiDrawList list;
    list.Add(i, nullptr);
    // Unit y = 0.5 lands at 300 - 0.5 * 100 = 250 on the screen, and unit y = 0 at 300.
    EXPECT_EQ(Lo(list), Vec2(100, 250));
    EXPECT_EQ(Hi(list), Vec2(200, 300));
    // The bottom of the quarter is v = 0.5 in a top-down upload, its middle 0.25.
    for (const auto& v : list.vertices) {
        EXPECT_GE(v.uv.x, 0.5f - 1e-6f);
        EXPECT_GE(v.uv.y, 0.25f - 1e-6f);
        EXPECT_LE(v.uv.y, 0.5f + 1e-6f);
    }
}

// A panel with an image and a canvas group, and a stretched label as its child. The pointers
// belong to the scene inside t, so they are good only while their objects live.
struct Ui {
    rendertest::TestWorld t;
    pe::UISystem* ui = nullptr;
    pe::Image* image = nullptr;
    pe::Label* label = nullptr;
    pe::CanvasGroup* group = nullptr;
    Ui() {
        t.platform.SetScreenSize(1280, 720);
        ui = &t.world.AddService(std::make_unique<pe::UISystem>());
        t.Build([&](pe::Scene& s) {
            pe::Object& root = s.Create("root");
            root.AddComponent<pe::UIRoot>().manualHeight = 360;  // two pixels per design unit
            pe::Object& panel = s.Create("panel", &root);
            group = &panel.AddComponent<pe::CanvasGroup>();
            image = &panel.AddComponent<pe::Image>();
            // Anchor and pivot are both the top left corner and y points up, so -10 places the
            // panel 10 units below the top edge.
            image->Place(Vec2(0, 1), Vec2(10, -10), Vec2(100, 50), Vec2(0, 1));  // top left
            pe::Object& text = s.Create("text", &panel);
            label = &text.AddComponent<pe::Label>();
            label->text = "Hunt";
            label->Stretch();
        });
        t.Step();
    }
    std::vector<pe::UiItem> Items() {
        // Laying out again lets a test change a widget and read the result at once, without
        // running a frame.
        ui->Layout();
        std::vector<pe::UiItem> out;
        // Has to match the height given to SetScreenSize, because the items' y is measured down
        // from the top of the screen.
        pe::CollectInterface(t.world, 720, out);
        return out;
    }
};

TEST(InterfaceCollect, ReadsTheLayoutInScreenPixelsFromTheTop) {
    Ui u;
    auto items = u.Items();
    ASSERT_EQ(items.size(), 2u);
    const pe::UiItem& panel = items[0];
    // Design (10, 360 - 10) to (110, 300), at two pixels per unit, y measured from the top.
    EXPECT_NEAR(panel.Map(Vec2(0, 1)).x, 20, 0.01f);
    EXPECT_NEAR(panel.Map(Vec2(0, 1)).y, 20, 0.01f);
    EXPECT_NEAR(panel.Map(Vec2(1, 0)).x, 220, 0.01f);
    // The lower edge is at design y = 300, so (360 - 300) * 2 = 120 pixels from the top.
    EXPECT_NEAR(panel.Map(Vec2(1, 0)).y, 120, 0.01f);
    EXPECT_EQ(items[1].text, "Hunt");
    EXPECT_NEAR(items[1].fontPixels, 48, 0.01f);  // 24 design units
}

TEST(InterfaceCollect, HiddenFadedAndFilledWidgets) {
    Ui u;
    u.image->type = pe::Image::Type::Filled;
    u.image->fillMethod = pe::FillMethod::Horizontal;
    u.image->SetFillAmount(0.25f);
    auto items = u.Items();
    ASSERT_FALSE(items.empty());
    float right = 0;
    // The fill is cut in the unit rectangle, so its rightmost corner equals the fill amount
    // whatever the panel's size.
    for (const auto& tri : items[0].triangles)
        for (Vec2 p : tri) right = std::max(right, p.x);
    EXPECT_NEAR(right, 0.25f, 1e-4f);

    u.image->SetFillAmount(0);
    EXPECT_EQ(u.Items().size(), 1u) << "an empty fill draws nothing, its label still shows";

    u.group->alpha = 0.5f;
    // The image must draw again for the label to be the second item. The label has no group of its
    // own, so its alpha of 0.5 comes from the parent's.
    u.image->SetFillAmount(1);
    items = u.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[1].color.w, 0.5f, 1e-4f);

    // A square sprite in the 100 x 50 rectangle keeps its shape: 50 x 50 units, centred.
    auto square = std::make_shared<pe::Sprite>();
    square->texture = "none";
    square->size = Vec2(64, 64);
    u.image->sprite = square;
    u.image->preserveAspect = true;
    items = u.Items();
    ASSERT_EQ(items.size(), 2u);
    // The axes are the item's edges in pixels: 50 units at two pixels each make 100.
    EXPECT_NEAR(glm::length(items[0].axisX), 100, 0.01f);
    EXPECT_NEAR(glm::length(items[0].axisY), 100, 0.01f);
    // The panel's middle is 10 + 100 / 2 = 60 units from the left, which is 120 pixels.
    EXPECT_NEAR(items[0].Map(Vec2(0.5f)).x, 120, 0.01f);
    u.image->preserveAspect = false;

    u.group->alpha = 0;
    EXPECT_TRUE(u.Items().empty());
    // Alpha goes back to 1 so that only the inactive label accounts for the missing item.
    u.group->alpha = 1;
    u.label->object().SetActive(false);
    EXPECT_EQ(u.Items().size(), 1u);
}

}  // namespace
