/*
 * Checks fill geometry, gradients and immediate-mode controls purely by their results: triangle
 * area and one covered point, colours at chosen times, and the recorded draw commands with a click
 * count. The geometry and gradient tests call plain functions and objects. The other two need a
 * UiWorld, whose Build creates the root, runs the test's own setup and steps one frame, so the
 * draw commands can be read straight after it. Clicks and taps are only injected at first and take
 * effect in the frames stepped afterwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/fill_geometry.h"
#include "engine/ui/gradient.h"
#include "engine/ui/gui.h"
#include "tests/engine/ui/ui_world.h"

using uitest::UiWorld;

namespace {

TEST(ImageFill, CoversTheShareOfTheRectangleItSays) {
    using pe::FillMethod;
    namespace O = pe::FillOrigin;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
        pe::Vec2 inside;  // a point the fill covers (normalised)
    };
    // Points are normalised with y counted from the bottom. An eighth of a turn from the bottom
    // edge sweeps the triangle (0.5, 0.5), (0.5, 0), (0, 0), whose area is 0.5 × 0.5 / 2 = 0.125.
    // Clockwise goes to the left, so (0.2, 0.05) is covered; the other direction covers the
    // mirrored (0.8, 0.05).
    const Case cases[] = {
        {FillMethod::Horizontal, O::Left, 0.3f, true, 0.3f, {0.1f, 0.5f}},
        {FillMethod::Horizontal, O::Right, 0.3f, true, 0.3f, {0.9f, 0.5f}},
        {FillMethod::Vertical, O::Top, 0.5f, true, 0.5f, {0.5f, 0.9f}},
        {FillMethod::Radial360, O::EdgeBottom, 0.125f, true, 0.125f, {0.2f, 0.05f}},
        {FillMethod::Radial360, O::EdgeBottom, 0.125f, false, 0.125f, {0.8f, 0.05f}},
        {FillMethod::Radial360, O::EdgeTop, 0.75f, true, 0.75f, {0.9f, 0.1f}},
        {FillMethod::Radial360, O::EdgeBottom, 1, true, 1, {0.5f, 0.5f}},
        {FillMethod::Radial180, O::EdgeBottom, 0.5f, true, 0.5f, {0.1f, 0.5f}},
        {FillMethod::Radial90, O::BottomLeft, 0.5f, true, 0.5f, {0.2f, 0.9f}},
        {FillMethod::Radial90, O::TopRight, 1, false, 1, {0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        auto triangles = pe::FillTriangles(c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(pe::FilledArea(triangles), c.area, 1e-4f)
            << static_cast<int>(c.method) << " " << c.amount;
        bool covered = false;
        for (const auto& tri : triangles) {
            auto side = [](pe::Vec2 a, pe::Vec2 b, pe::Vec2 p) {
                return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            };
            float d1 = side(tri[0], tri[1], c.inside), d2 = side(tri[1], tri[2], c.inside),
                  d3 = side(tri[2], tri[0], c.inside);
            // The point is outside only when the signs mix. Zero fits either sign, so a point on
            // an edge shared by two triangles counts as covered, and the triangles may wind either
            // way.
            covered = covered || !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
        }
        EXPECT_TRUE(covered) << static_cast<int>(c.method) << " " << c.amount << " clockwise " << c.clockwise;
    }
    EXPECT_TRUE(pe::FillTriangles(FillMethod::Radial360, 0, 0, true).empty());
}

TEST(ImageFill, AmountStaysWithinZeroAndOne) {
    UiWorld t;
    pe::Image* image = nullptr;
    t.Build(
        [&](pe::Scene& s, pe::Object& root) { image = &s.Create("Bar", &root).AddComponent<pe::Image>(); });
    // NaN must end as 0: it fails every comparison, so a plain clamp could let it through.
    for (auto [set, want] : {std::pair{1.1f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}}) {
        image->SetFillAmount(set);
        EXPECT_EQ(image->fillAmount(), want);
    }
}

TEST(Gradient, BlendsBetweenKeysOrHoldsThem) {
    pe::Gradient health;
    // The colour keys are deliberately out of time order. At 0.25 the blend is halfway between red
    // at 0 and yellow at 0.5, so green is 0.5; the single alpha key holds everywhere.
    health.SetKeys({{{0, 1, 0}, 1}, {{1, 0, 0}, 0}, {{1, 1, 0}, 0.5f}}, {{1, 0}});
    pe::Color mid = health.Evaluate(0.25f);
    EXPECT_NEAR(mid.x, 1, 1e-5f);
    EXPECT_NEAR(mid.y, 0.5f, 1e-5f);
    EXPECT_EQ(health.Evaluate(2), pe::Color(0, 1, 0, 1));
    EXPECT_EQ(health.Evaluate(-1), pe::Color(1, 0, 0, 1));
    health.mode = pe::Gradient::Mode::Fixed;
    // In Fixed mode a time between two keys takes the later key's colour, here the yellow of 0.5,
    // not the red of 0.
    EXPECT_EQ(health.Evaluate(0.25f), pe::Color(1, 1, 0, 1));
    EXPECT_NEAR(pe::Gradient({0, 0, 0, 0}, {1, 1, 1, 1}).Evaluate(0.5f).w, 0.5f, 1e-5f);
}

// Draws a label and a texture button the way the few immediate-mode components do.
class Marker : public pe::Component {
  public:
    int clicks = 0;
    void OnGUI() override {
        pe::GUI::SetDepth(-100);
        pe::GUI::Label({10, 10, 200, 40}, "FPS: 60");
        pe::GUI::SetDepth(0);
        if (pe::GUI::Button({100, 100, 50, 50}, std::shared_ptr<const pe::Sprite>(),
                            pe::GUIStyle::Borderless()))
            ++clicks;
    }
};

TEST(ImmediateGui, DrawsEachFrameAndButtonsAnswerThePointer) {
    UiWorld t;
    Marker* marker = nullptr;
    t.Build([&](pe::Scene& s, pe::Object&) { marker = &s.Create("Useable").AddComponent<Marker>(); });
    const auto& drawn = t.ui->guiCommands();
    // The commands are in drawing order, not call order: the label is issued first but its depth
    // of -100 puts it last.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn.back().text, "FPS: 60") << "the lower depth draws on top";
    EXPECT_EQ(drawn.front().kind, pe::GUICommand::Kind::Button);

    // GUI rectangles count y from the top: (125, 125) there is (125, 595) from the bottom.
    t.Click({125, 595});
    EXPECT_EQ(marker->clicks, 1);
    // Measured from the top this is y = 595, outside the button's 100 to 150.
    t.Click({125, 125});
    EXPECT_EQ(marker->clicks, 1);
    t.input->InjectTap({125, 595});
    t.Step(2);
    EXPECT_EQ(marker->clicks, 2) << "a touch works like the mouse";
    // Disabling input stops the clicks but not the drawing, so both commands are still recorded.
    t.ui->SetInputEnabled(false);
    t.Click({125, 595});
    EXPECT_EQ(marker->clicks, 2);
    EXPECT_EQ(t.ui->guiCommands().size(), 2u);
}

}  // namespace
