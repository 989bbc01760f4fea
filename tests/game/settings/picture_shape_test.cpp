// The two layout helpers on a real interface: a full-screen picture that keeps its shape by its height on
// a landscape screen and fills its anchors on a portrait one, following the screen as it turns; and the
// fitter's ratio taken from the picture, again when the picture changes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/ui/aspect_ratio.h"
#include "engine/ui/image.h"
#include "game/settings/picture_shape.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using uitest::UiWorld;

std::shared_ptr<const pe::Sprite> Picture(float width, float height) {
    return std::make_shared<const pe::Sprite>(pe::Sprite{"view", "view", {width, height}});
}

TEST(SmartBasedOn, APictureKeepsItsShapeByItsHeightWhileTheScreenIsWide) {
    UiWorld t(2340, 1080);
    pe::Image* image = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& o = s.Create("View", &root);
        image = &o.AddComponent<pe::Image>();
        image->sprite = Picture(320, 180);
        image->Stretch();
        o.AddComponent<pe::AspectRatioFitter>();
        o.AddComponent<AspectRatioHelper>();
        o.AddComponent<SmartBasedOn>();
    });
    t.Step();
    struct Turn {
        int width, height;
        pe::Vec2 drawn;  // pixels
    };
    for (Turn turn :
         {Turn{2340, 1080, {1920, 1080}}, Turn{1080, 2340, {1080, 2340}}, Turn{1024, 768, {1365.33f, 768}},
          Turn{768, 768, {768, 768}}, Turn{2340, 1080, {1920, 1080}}}) {
        t.platform.SetScreenSize(turn.width, turn.height);
        t.Step(2);
        EXPECT_NEAR(image->screenRect().width, turn.drawn.x, 0.5f) << turn.width << " x " << turn.height;
        EXPECT_NEAR(image->screenRect().height, turn.drawn.y, 0.5f) << turn.width << " x " << turn.height;
        EXPECT_NEAR(image->screenRect().center().x, turn.width * 0.5f, 0.5f) << "centred";
    }
}

TEST(AspectRatioHelper, TheFitterTakesThePicturesShapeAndFollowsANewPicture) {
    UiWorld t;
    pe::Image* image = nullptr;
    pe::AspectRatioFitter* fitter = nullptr;
    pe::AspectRatioFitter* blankFitter = nullptr;
    t.Build([&](pe::Scene& s, pe::Object& root) {
        pe::Object& o = s.Create("Portrait", &root);
        image = &o.AddComponent<pe::Image>();
        image->sprite = Picture(256, 128);
        fitter = &o.AddComponent<pe::AspectRatioFitter>();
        fitter->aspectMode = pe::AspectRatioFitter::Mode::FitInParent;
        o.AddComponent<AspectRatioHelper>();
        // An image without a picture leaves its fitter as it was set.
        pe::Object& blank = s.Create("Blank", &root);
        blank.AddComponent<pe::Image>();
        blankFitter = &blank.AddComponent<pe::AspectRatioFitter>();
        blankFitter->aspectRatio = 0.5f;
        blank.AddComponent<AspectRatioHelper>();
    });
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 2);
    EXPECT_FLOAT_EQ(blankFitter->aspectRatio, 0.5f);
    image->sprite = Picture(180, 320);
    t.Step();
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 180.0f / 320.0f);
    EXPECT_NEAR(image->screenRect().width / image->screenRect().height, 180.0f / 320.0f, 0.01f)
        << "laid out at the new shape in the same frame";
}

}  // namespace
