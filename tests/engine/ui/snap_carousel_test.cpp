#include "engine/ui/snap_carousel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using uitest::UiWorld;

const pe::Vec2 kCentre{640, 360};

// Five items 300 apart in a carousel as wide as the screen.
struct Strip {
    UiWorld t;
    pe::SnapCarousel* carousel = nullptr;
    std::vector<int> announced;
    explicit Strip(int items = 5) {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& view = s.Create("Carousel", &root);
            view.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 0}, {1280, 400});
            auto& content = s.Create("Content", &view).AddComponent<pe::Widget>();
            for (int i = 0; i < items; ++i) {
                pe::Object& item = s.Create("Item" + std::to_string(i), &content.object());
                item.AddComponent<pe::Widget>().sizeDelta = {260, 300};
                item.AddComponent<pe::CanvasGroup>();
            }
            carousel = &view.AddComponent<pe::SnapCarousel>();
            carousel->content = &content;
            carousel->spacing = 300;
            carousel->onCentred.Add([this](int i) { announced.push_back(i); });
        });
    }
};

TEST(SnapCarousel, GlidesByTimeAndRestsExactlyOnTheChosenItem) {
    // The same fifth of a second at 30 and at 150 frames a second leaves the content at the same place.
    std::vector<float> positions;
    for (double fps : {30.0, 150.0}) {
        Strip strip;
        strip.carousel->Step(2);
        strip.t.world.Frame(0);
        const int frames = static_cast<int>(std::lround(fps * 0.2));
        for (int i = 0; i < frames; ++i) strip.t.world.Frame(1.0 / fps);
        positions.push_back(strip.carousel->position());
        for (int i = 0; i < static_cast<int>(fps); ++i) strip.t.world.Frame(1.0 / fps);
        EXPECT_EQ(strip.carousel->position(), 2.0f) << fps << " fps";
        EXPECT_FALSE(strip.carousel->moving());
        EXPECT_EQ(strip.announced, std::vector<int>{2});
    }
    EXPECT_GT(positions[0], 1.5f);
    EXPECT_NEAR(positions[0], positions[1], 0.05f);
}

TEST(SnapCarousel, StepsStopAtTheEndsAndAnnounceOnlyChanges) {
    Strip strip;
    strip.carousel->Step(-1);
    strip.carousel->Step(9);
    strip.carousel->Step(1);
    strip.carousel->CentreOn(1);
    EXPECT_EQ(strip.announced, std::vector<int>{4}) << "CentreOn shows a stored choice without announcing it";
    EXPECT_EQ(strip.carousel->centred(), 1);
    EXPECT_EQ(strip.carousel->position(), 1.0f);
}

TEST(SnapCarousel, ADragRestsOnTheNearestItemAndAQuickFlickGoesOnToTheNext) {
    struct Case {
        float pixels;  // to the left: towards later items
        int frames;    // at 60 a second
        int rest;
    };
    for (Case c : {Case{400, 30, 1},  // slow, past half an item: the nearest is the next
                   Case{100, 30, 0},  // slow and short: back to where it started
                   Case{100, 6, 1},   // the same distance as a flick
                   Case{2000, 6, 4},  // far past the end: the last item
                   Case{-300, 6, 0}}) {
        Strip strip;
        strip.t.Drag(kCentre, kCentre - pe::Vec2(c.pixels, 0), c.frames);
        strip.t.Step(90);
        EXPECT_EQ(strip.carousel->centred(), c.rest) << c.pixels << " px in " << c.frames << " frames";
        EXPECT_EQ(strip.carousel->position(), static_cast<float>(c.rest));
        EXPECT_EQ(strip.announced.size(), c.rest == 0 ? 0u : 1u);
    }
}

TEST(SnapCarousel, AFingerSwipeStepsLikeAMouseFlick) {
    Strip strip;
    strip.t.input->InjectTouchDown(3, kCentre);
    strip.t.Step();
    for (int i = 1; i <= 6; ++i) {
        strip.t.input->InjectTouchMove(3, kCentre - pe::Vec2(20.0f * static_cast<float>(i), 0));
        strip.t.Step();
    }
    strip.t.input->InjectTouchUp(3, kCentre - pe::Vec2(120, 0));
    strip.t.Step(60);
    EXPECT_EQ(strip.carousel->centred(), 1);
    EXPECT_EQ(strip.announced, std::vector<int>{1});
}

TEST(SnapCarousel, TheWheelStepsAndTheCentredItemIsLargestAndOpaque) {
    Strip strip;
    strip.t.input->InjectMouseMove(kCentre);
    strip.t.input->InjectMouseWheel({0, -1});
    strip.t.Step(60);
    EXPECT_EQ(strip.carousel->centred(), 1);
    pe::Object* centre = strip.t.world.Find("Item1");
    pe::Object* side = strip.t.world.Find("Item2");
    EXPECT_NEAR(centre->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(side->localScale().x, 0.7f, 1e-3f);
    EXPECT_NEAR(centre->GetComponent<pe::CanvasGroup>()->alpha, 1, 1e-3f);
    EXPECT_NEAR(side->GetComponent<pe::CanvasGroup>()->alpha, 0.55f, 1e-3f);
    // The centred item sits in the middle of the carousel on the screen.
    EXPECT_NEAR(centre->GetComponent<pe::Widget>()->screenRect().center().x, 640, 1);
}

}  // namespace
