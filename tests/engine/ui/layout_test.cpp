/*
 * Checks the path from a widget's anchors, offsets and pivot to its rectangle on the screen, and
 * what is drawn there, in what order and how opaque. Tests build a small tree in a UiWorld of a
 * given size and read the results straight after Build; later changes are mostly followed by a
 * Step before the screen is read. Sizes are set in design units, which the root's scale turns into
 * pixels, and y grows upwards.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/ui/aspect_ratio.h"
#include "engine/ui/world_anchor.h"
#include "tests/engine/ui/ui_world.h"

using uitest::MakeButton;
using uitest::UiWorld;

namespace {

void ExpectRect(const pe::Rect& r, pe::Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.width, want.width, 0.01f) << what;
    EXPECT_NEAR(r.height, want.height, 0.01f) << what;
}

TEST(Layout, AnchorsOffsetsAndPivotFollowTheScreen) {
    struct Screen {
        int width, height;
    };
    for (Screen screen : {Screen{1280, 720}, Screen{1920, 1080}, Screen{720, 1280}}) {
        UiWorld t(screen.width, screen.height);
        pe::Widget *corner = nullptr, *stretched = nullptr, *inner = nullptr, *scaled = nullptr,
                   *band = nullptr;
        t.Build([&](pe::Scene& s, pe::Object& root) {
            corner = &s.Create("Corner", &root).AddComponent<pe::Image>();
            // The arguments are anchor, offset, size and pivot. Here the widget's own top right
            // corner sits 10 left of and 20 below the screen's. At 1920x1080 the scale is 1.5, so
            // its left edge is 1920 - 110 * 1.5 = 1755 and its bottom 1080 - 70 * 1.5 = 975.
            corner->Place({1, 1}, {-10, -20}, {100, 50}, {1, 1});
            stretched = &s.Create("Stretched", &root).AddComponent<pe::Image>();
            stretched->Stretch({10, 20}, {-30, -40});
            inner = &s.Create("Inner", &stretched->object()).AddComponent<pe::Image>();
            inner->Place({0, 0}, {5, 5}, {20, 10}, {0, 0});
            scaled = &s.Create("Scaled", &root).AddComponent<pe::Image>();
            scaled->Place({0.5f, 0.5f}, {0, 0}, {50, 20});
            scaled->object().SetLocalScale({2, 2, 1});
            band = &s.Create("Band", &root).AddComponent<pe::Image>();
            // Anchors that lie apart make the width follow the parent: half of it, plus a
            // sizeDelta of 0. In height they coincide, so sizeDelta gives the full 40. Pivot x = 0
            // puts the left edge on the quarter line.
            band->SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
            band->pivot = {0, 0.5f};
            band->sizeDelta = {0, 40};
        });
        const float W = static_cast<float>(screen.width), H = static_cast<float>(screen.height);
        const float s = H / 720;  // the root is 720 design units high on every screen
        std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " ";
        EXPECT_NEAR(t.root->scale(), s, 1e-5f);
        ExpectRect(corner->screenRect(), {W - 110 * s, H - 70 * s, 100 * s, 50 * s}, at + "corner");
        ExpectRect(stretched->screenRect(), {10 * s, 20 * s, W - 40 * s, H - 60 * s}, at + "stretched");
        ExpectRect(inner->screenRect(), {15 * s, 25 * s, 20 * s, 10 * s}, at + "inner");
        ExpectRect(scaled->screenRect(), {W / 2 - 50 * s, H / 2 - 20 * s, 100 * s, 40 * s}, at + "scaled");
        ExpectRect(band->screenRect(), {W / 4, H / 2 - 20 * s, W / 2, 40 * s}, at + "band");
        // Asked between layouts, the rectangle is computed from the current values and agrees.
        EXPECT_NEAR(stretched->rect().width, W / s - 40, 0.01f) << at;
        EXPECT_NEAR(band->width(), W / s / 2, 0.01f) << at;
    }
}

TEST(Layout, RootScalingModes) {
    using S = pe::UIRoot::Scaling;
    struct Case {
        S scaling;
        int width, height;
        float scale;
    };
    // Fitting takes the smaller of the two ratios to the 1280x720 design: for 1080x1920 that is
    // 1080 / 1280 = 0.84, not 1920 / 720 = 2.67, so nothing runs off the side.
    const Case cases[] = {
        {S::DesignHeight, 1920, 1080, 1.5f},   {S::DesignHeight, 0, 0, 1},  // a minimised window stays finite
        {S::FitDesignSize, 1920, 1080, 1.5f},  {S::FitDesignSize, 1080, 1920, 1080.0f / 1280},
        {S::ConstantPixelSize, 1920, 1080, 2}, {S::ConstantPixelSize, 640, 480, 2},
    };
    for (const Case& c : cases) {
        pe::UIRoot root;
        root.scaling = c.scaling;
        // Set for every case, to show that the two design modes ignore it.
        root.pixelScale = 2;
        EXPECT_NEAR(root.ScaleFor(c.width, c.height), c.scale, 1e-5f) << c.width << "x" << c.height;
    }
}

TEST(Layout, OffsetsReadBackAndMoveTheCornersTheySay) {
    UiWorld t;
    pe::Widget* w = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        w = &s.Create("Bar", &root).AddComponent<pe::Widget>();
        w->Stretch({0, 0}, {0, 0});
    });
    w->SetOffsetMin({0, 115});  // a banner of 115 design units below the interface
    EXPECT_NEAR(w->offsetMin().y, 115, 1e-4f);
    EXPECT_NEAR(w->offsetMax().y, 0, 1e-4f);
    // Moving one corner must leave the other where it was. The size becomes 1280 - 20 = 1260 by
    // 720 - 115 - 10 = 595, and rect() measures from the pivot in the middle, so it starts at
    // -630, -297.5.
    w->SetOffsetMax({-20, -10});
    EXPECT_NEAR(w->offsetMin().x, 0, 1e-4f);
    EXPECT_NEAR(w->offsetMax().x, -20, 1e-4f);
    ExpectRect(w->rect(), {-630, -297.5f, 1260, 595}, "rect");
    t.Step();
    ExpectRect(w->screenRect(), {0, 115, 1260, 595}, "on screen");
}

TEST(Layout, DrawOrderFollowsHierarchyDrawOrderAndCanvasSorting) {
    UiWorld t;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        s.Create("First", &root).AddComponent<pe::Image>();
        auto& raised = s.Create("Raised", &root).AddComponent<pe::Image>();
        raised.drawOrder = 5;
        pe::Object& popup = s.Create("Popup", &root);
        auto& canvas = popup.AddComponent<pe::Canvas>();
        // With its own sorting the popup leaves its place between Raised and Last: 10 puts its
        // content above even the raised image. The second root, at -1, goes below the first
        // although it was created later.
        canvas.overrideSorting = true;
        canvas.sortingOrder = 10;
        s.Create("InPopup", &popup).AddComponent<pe::Image>();
        s.Create("Last", &root).AddComponent<pe::Image>();
        pe::Object& hud = s.Create("HUD");
        hud.AddComponent<pe::UIRoot>().sortingOrder = -1;
        s.Create("UnderEverything", &hud).AddComponent<pe::Image>();
    });
    std::vector<std::string> order;
    for (const auto& w : t.ui->drawList()) order.push_back(w->object().name);
    EXPECT_EQ(order, (std::vector<std::string>{"UnderEverything", "First", "Last", "Raised", "InPopup"}));
}

TEST(Layout, FadingGroupsMultiplyAndTheTintShowsAnInertButton) {
    UiWorld t;
    pe::Image* image = nullptr;
    pe::Button* button = nullptr;
    pe::CanvasGroup* outer = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& a = s.Create("Outer", &root);
        outer = &a.AddComponent<pe::CanvasGroup>();
        outer->alpha = 0.5f;
        pe::Object& b = s.Create("Inner", &a);
        b.AddComponent<pe::CanvasGroup>().alpha = 0.5f;
        button = &MakeButton(s, b, "Button", {0, 0});
        image = button->object().GetComponent<pe::Image>();
        image->color = {1, 0.5f, 1, 0.8f};
    });
    // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(image->finalAlpha(), 0.2f, 1e-5f);
    button->interactable = false;
    t.Step();
    EXPECT_NEAR(image->finalColor().y, 0.5f * button->colors.disabled.y, 1e-5f);
    EXPECT_NEAR(image->finalAlpha(), 0.2f * button->colors.disabled.w, 1e-5f);
    // One group at zero hides everything beneath it, and hidden widgets leave the draw list
    // altogether.
    outer->alpha = 0;
    t.Step();
    EXPECT_FALSE(image->visible());
    EXPECT_TRUE(t.ui->drawList().empty());
}

TEST(Layout, AspectRatioFitterKeepsTheShapeOnAnyScreen) {
    struct Case {
        int width, height;
        pe::AspectRatioFitter::Mode mode;
        pe::Vec2 size;  // design units
    };
    using Mode = pe::AspectRatioFitter::Mode;
    // The ratio is 2. Fitting 1280x720 takes the full width, 1280 / 2 = 640 high; enveloping takes
    // the full height, 720 * 2 = 1440 wide. The tall screen is 405x720 design units, hence 405 by
    // 202.5. In the last case the widget's own height of 100 sets the width.
    const Case cases[] = {
        {1280, 720, Mode::FitInParent, {1280, 640}},
        {720, 1280, Mode::FitInParent, {405, 202.5f}},
        {1280, 720, Mode::EnvelopeParent, {1440, 720}},
        {1280, 720, Mode::HeightControlsWidth, {200, 100}},
    };
    for (const Case& c : cases) {
        UiWorld t(c.width, c.height);
        pe::Widget* w = nullptr;
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& o = s.Create("Picture", &root);
            w = &o.AddComponent<pe::Image>();
            w->sizeDelta = {100, 100};
            auto& fit = o.AddComponent<pe::AspectRatioFitter>();
            fit.aspectMode = c.mode;
            fit.aspectRatio = 2;
        });
        EXPECT_NEAR(w->rect().width, c.size.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(w->rect().height, c.size.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST(Layout, AWorldLabelSitsWhereTheCameraShowsItsTarget) {
    UiWorld t;
    pe::Label* label = nullptr;
    pe::WorldAnchor* anchor = nullptr;
    pe::Object* deer = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        s.Create("Camera").AddComponent<pe::Camera>();  // at the origin, looking along +z
        deer = &s.Create("Deer");
        deer->SetPosition({0, 0, 10});
        pe::Object& o = s.Create("Name", &root);
        label = &o.AddComponent<pe::Label>();
        label->text = "Deer";
        anchor = &o.AddComponent<pe::WorldAnchor>();
        anchor->SetTarget(deer);
    });
    EXPECT_TRUE(label->visible());
    pe::Vec2 centre = label->screenRect().center();
    EXPECT_NEAR(centre.x, 640, 0.01f);
    EXPECT_NEAR(centre.y, 360, 0.01f);

    // Still on the camera's axis, so dividing by w alone would put it at the screen centre again;
    // the label has to hide because of the depth.
    deer->SetPosition({0, 0, -10});  // behind the camera
    t.Step();
    EXPECT_FALSE(label->visible());

    // Back in view before it is destroyed, so that the label can't be hidden merely because its
    // target was last behind the camera.
    deer->SetPosition({0, 0, 10});
    t.world.Destroy(*deer);
    t.Step(2);
    EXPECT_FALSE(label->visible()) << "a label whose target is gone hides";
}

}  // namespace
