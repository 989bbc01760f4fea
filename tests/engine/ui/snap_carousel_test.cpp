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

// A row of `items` pages in a view of `viewLength` along the carousel's axis.
struct Pages {
    UiWorld t;
    pe::SnapCarousel* carousel = nullptr;
    pe::Widget* view = nullptr;
    pe::Widget* content = nullptr;
    Pages(int items, float viewLength, bool vertical = false) {
        t.Build([&](pe::Scene& s, pe::Object& root) {
            pe::Object& v = s.Create("Pages", &root);
            view = &v.AddComponent<pe::Image>();
            view->Place({0.5f, 0.5f}, {0, 0},
                        vertical ? pe::Vec2(400, viewLength) : pe::Vec2(viewLength, 400));
            content = &s.Create("Content", &v).AddComponent<pe::Widget>();
            for (int i = 0; i < items; ++i)
                s.Create("Page" + std::to_string(i), &content->object())
                    .AddComponent<pe::Widget>()
                    .sizeDelta = {100, 100};
            carousel = &v.AddComponent<pe::SnapCarousel>();
            carousel->content = content;
            carousel->vertical = vertical;
            carousel->pagesFromView = true;
            carousel->flickDistance = 100;
        });
    }
    float along(pe::Vec2 v) const { return carousel->vertical ? v.y : v.x; }
    float pageAt(int i) const {
        return along(
            t.world.Find("Page" + std::to_string(i))->GetComponent<pe::Widget>()->anchoredPosition());
    }
};

TEST(SnapCarousel, PagesAreAsLongAsTheViewAndTheRowIsCentredOnTheContent) {
    for (bool vertical : {false, true}) {
        Pages p(4, 300, vertical);
        const float down = vertical ? -1.0f : 1.0f;  // vertical pages run downwards from the top
        EXPECT_EQ(p.along(p.content->sizeDelta), 1200) << vertical;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.pageAt(i), down * (-450.0f + 300.0f * static_cast<float>(i)))
                << vertical << " page " << i;
            EXPECT_EQ(p.carousel->ContentPositionOf(i), -p.pageAt(i));
        }
        EXPECT_EQ(p.along(p.content->anchoredPosition()), down * 450) << "page 0 in front";
        // A view that changes its size lays its pages out again.
        p.view->sizeDelta = vertical ? pe::Vec2(400, 200) : pe::Vec2(200, 400);
        p.t.Step();
        EXPECT_EQ(p.along(p.content->sizeDelta), 800) << vertical;
        EXPECT_EQ(p.pageAt(3), down * 300) << vertical;
    }
}

TEST(SnapCarousel, AQuickSwipeTurnsOnePageAnyOtherDragRestsOnTheNearest) {
    struct Case {
        int from;
        float units;  // the drag, towards later pages
        int frames;   // at 60 a second, from the press to the release
        int rest;
    };
    for (Case c : {Case{0, 150, 12, 1},     // 0.2 s: a swipe
                   Case{0, 150, 30, 0},     // 0.5 s: half way belongs to the lower page
                   Case{0, 350, 12, 1},     // longer than a page is never a swipe: the nearest
                   Case{0, 80, 12, 0},      // too short for a swipe
                   Case{2, -150, 12, 1},    // a swipe back
                   Case{3, 150, 12, 3}}) {  // on past the last page: it stays
        for (bool vertical : {false, true}) {
            Pages p(4, 300, vertical);
            p.carousel->CentreOn(c.from);
            // Towards later pages is to the left, or upwards.
            const pe::Vec2 move = vertical ? pe::Vec2(0, c.units) : pe::Vec2(-c.units, 0);
            p.t.Drag(kCentre, kCentre + move, c.frames - 1);
            p.t.Step(90);
            EXPECT_EQ(p.carousel->centred(), c.rest) << "from " << c.from << ", " << c.units << " in "
                                                     << c.frames << " frames, vertical " << vertical;
            EXPECT_EQ(p.along(p.content->anchoredPosition()), p.carousel->ContentPositionOf(c.rest));
        }
    }
}

TEST(SnapCarousel, EveryContentPositionBelongsToAnItem) {
    // Items written at content positions 1000, 600, 200, -200, -600; released after a slow drag.
    struct Case {
        float releasedAt;
        int rest;
    };
    for (Case c :
         {Case{450, 1}, Case{400, 1} /* half way: the first of the two */, Case{-1500, 4}, Case{1300, 0}}) {
        Strip strip;
        strip.carousel->origin = 1000;
        strip.carousel->spacing = 400;
        strip.t.Step();
        strip.t.Drag(kCentre, kCentre - pe::Vec2(1000 - c.releasedAt, 0), 40);
        strip.t.Step(90);
        EXPECT_EQ(strip.carousel->centred(), c.rest) << "released at " << c.releasedAt;
        EXPECT_EQ(strip.t.world.Find("Content")->GetComponent<pe::Widget>()->anchoredPosition().x,
                  1000 - 400 * c.rest);
        EXPECT_FALSE(strip.carousel->moving());
    }
}

}  // namespace
