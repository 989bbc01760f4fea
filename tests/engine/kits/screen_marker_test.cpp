/*
 * Places a marked target around a fixed camera and checks what the marker shows: an icon over a
 * target in view, or an arrow at the screen edge pointing towards one that is not. The marker
 * works out its placement during a step, so a change to the target or marker is followed by a step
 * before anything is read. Two things are compared: the placement it reports and the sprite that
 * reached the interface's draw commands.
 */
#include <gtest/gtest.h>

// Physics before the interface: pe::Bounds names a physics type and an interface function.
#include "tests/engine/kits/kits_fixture.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/kits/screen_marker.h"
#include "engine/ui/image.h"

using namespace kittest;
using pe::Vec3;
using Kind = pe::ScreenMarker::Placement::Kind;

namespace {

auto MakeSprite(const std::string& name) {
    auto s = std::make_shared<pe::Sprite>();
    // The name is all these sprites carry; it tells the tests which one was drawn.
    s->name = name;
    return s;
}

// A camera at the origin looking along +z over a 1280 x 720 screen, and a marked target at `at`.
struct Marked : KitWorld {
    pe::Object* target = nullptr;
    pe::ScreenMarker* marker = nullptr;
    explicit Marked(Vec3 at) {
        Build([&](pe::Scene& s) {
            Place(s, "camera", {0, 0, 0}).AddComponent<pe::Camera>().fieldOfView = 60;
            target = &Place(s, "target", at);
            marker = &target->AddComponent<pe::ScreenMarker>();
            // Without an offset the marker follows the target's own position, so a target straight
            // ahead lands exactly in the middle of the screen.
            marker->worldOffset = Vec3(0);
            marker->icon = MakeSprite("icon");
            marker->arrow = MakeSprite("arrow");
        });
        Step();
    }
    // The sprite the interface drew for the marker this frame, or "".
    std::string Drawn() {
        // Takes the first command with a texture. This is enough because the marker is the only
        // thing in this scene with a sprite to draw.
        for (const pe::GUICommand& c : ui.guiCommands())
            if (c.texture) return c.texture->name;
        return "";
    }
};

TEST(ScreenMarker, IconInViewArrowAtTheEdgeOnTheTargetsSideOtherwise) {
    struct Case {
        const char* what;
        Vec3 at;
        Kind kind;
        float angle;  // arrow direction, degrees
    };
    // Comes to 28, so an arrow's centre lies at x = 28 or 1252, or at y = 28 or 692.
    const float inset = 8 + 40 / 2.0f;
    // Angles run counterclockwise from the right, with 90 up. A target behind must keep its true
    // side: plain projection would mirror it and send the arrow left. Straight behind has no side
    // at all, and the arrow points down.
    for (Case c :
         {Case{"ahead", {0, 0, 10}, Kind::Icon, 0}, Case{"right, out of view", {20, 0, 5}, Kind::Arrow, 0},
          Case{"left, out of view", {-20, 0, 5}, Kind::Arrow, 180},
          Case{"above", {0, 30, 5}, Kind::Arrow, 90},
          Case{"behind on the right", {3, 0, -10}, Kind::Arrow, 0},
          Case{"straight behind", {0, 0, -10}, Kind::Arrow, -90}}) {
        Marked t(c.at);
        const auto& p = t.marker->placement();
        ASSERT_EQ(p.kind, c.kind) << c.what;
        if (c.kind == Kind::Icon) {
            EXPECT_NEAR(p.center.x, 640, 0.5f) << c.what;
            EXPECT_NEAR(p.center.y, 360, 0.5f) << c.what;
            EXPECT_EQ(t.Drawn(), "icon") << c.what;
            // The icon case has no arrow, so its angle in the table is not checked.
            continue;
        }
        EXPECT_NEAR(p.angleDegrees, c.angle, 1) << c.what;
        const bool onEdge =
            std::abs(p.center.x - inset) < 0.5f || std::abs(p.center.x - (1280 - inset)) < 0.5f ||
            std::abs(p.center.y - inset) < 0.5f || std::abs(p.center.y - (720 - inset)) < 0.5f;
        EXPECT_TRUE(onEdge) << c.what << " at " << p.center.x << ", " << p.center.y;
        EXPECT_EQ(t.Drawn(), "arrow") << c.what;
    }
}

TEST(ScreenMarker, HidesShowsAndTakesNewIcons) {
    Marked t({20, 0, 5});
    t.marker->Hide();
    t.Step();
    EXPECT_EQ(t.marker->placement().kind, Kind::None);
    EXPECT_EQ(t.Drawn(), "");
    // Sprites can be exchanged while the marker is hidden; the new arrow appears once it is shown
    // again.
    t.marker->SetIcons(MakeSprite("trophy"), MakeSprite("trophy arrow"));
    t.marker->Show();
    t.Step();
    EXPECT_EQ(t.Drawn(), "trophy arrow");
    t.marker->SetIcons(nullptr, MakeSprite("other arrow"));
    // Moved into view, so the icon is drawn and shows which one survived the null.
    t.target->SetPosition({0, 0, 10});
    t.Step();
    EXPECT_EQ(t.Drawn(), "trophy") << "a null icon keeps the one it has";
    // With arrows off, a target out of view gets no marker at all; the icon is not moved to the
    // edge in its place.
    t.marker->showArrow = false;
    t.target->SetPosition({20, 0, 5});
    t.Step();
    EXPECT_EQ(t.marker->placement().kind, Kind::None);
}

}  // namespace
