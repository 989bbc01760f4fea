// The menus' small movers and pictures: gliding and breathing by time, the slideshow's order, the
// background setters' last-one-out rule, the drifting picture, the hint banner's cycle and the settings
// panel chosen by the platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "game/core/text_table.h"
#include "game/core/user_settings.h"
#include "game/menus/banner_hints.h"
#include "game/menus/menu_backgrounds.h"
#include "game/menus/menu_tweens.h"
#include "game/menus/switch_setting_panel.h"
#include "tests/support/harness.h"

namespace {

// Builds `count` sprites named by their index, so a test can tell from the name alone which one a
// component picked: Pictures(3) gives "P0", "P1" and "P2". A count of zero or less gives an empty
// list.
std::vector<std::shared_ptr<const pe::Sprite>> Pictures(int count) {
    std::vector<std::shared_ptr<const pe::Sprite>> out;
    for (int i = 0; i < count; ++i) {
        pe::Sprite picture;
        picture.name = 'P';
        picture.name += std::to_string(i);
        out.push_back(std::make_shared<const pe::Sprite>(std::move(picture)));
    }
    return out;
}

// An image without a sprite gives a name that no picture from Pictures() has, so callers can
// compare names without testing for null first.
std::string PictureOf(const pe::Image& image) { return image.sprite ? image.sprite->name : "(none)"; }

// Seconds of frames of `dt` until `done`, at most `limit` seconds.
double SecondsUntil(support::Harness& h, double dt, const std::function<bool()>& done, double limit = 20) {
    // `done` is asked before the first frame, so a condition that already holds gives 0. Otherwise
    // the answer is a whole number of frames, late by at most one `dt`. Running into `limit` fails
    // nothing here: it returns about 20, which the caller's EXPECT_NEAR then rejects.
    double t = 0;
    while (!done() && t < limit) {
        h.world().Frame(dt);
        t += dt;
    }
    return t;
}

TEST(MenuMotion, TheGlideAndTheBreathTakeTheSameTimeAtAnyFrameRate) {
    // Both a slow and a fast frame rate must meet the same expected seconds; a mover that went a
    // fixed amount per frame would be almost five times quicker at 144 than at 30.
    for (double dt : {1.0 / 30, 1.0 / 144}) {
        support::Harness h;
        VnTweener* glide = nullptr;
        GrowTwenColor* glow = nullptr;
        h.Build("menu", [&](pe::Scene& scene) {
            pe::Object& frame = scene.Create("Frame");
            frame.AddComponent<pe::Widget>();
            glide = &frame.AddComponent<VnTweener>();
            pe::Object& button = scene.Create("Button");
            button.AddComponent<pe::Widget>();
            glow = &button.AddComponent<GrowTwenColor>();
            glow->from = {0.5f, 0.5f, 0.5f, 1};
            glow->to = {1, 1, 1, 1};
        });
        h.world().Frame(dt);
        // 600 units at a speed of 1200 a second take 0.5 s. The margin of 0.04 leaves room for one
        // whole frame at 30 frames a second, about 0.033 s.
        glide->PlayTween({0, 0, 0}, {600, 0, 0}, 1200);
        const double glideSeconds = SecondsUntil(h, dt, [&] { return glide->Arrived(); });
        EXPECT_NEAR(glideSeconds, 0.5, 0.04) << dt;
        // Towards `to` (it has been breathing since the first frame, beside the glide), then back: the flag
        // flips at each end, though an easing never lands exactly.
        const double up = glideSeconds + SecondsUntil(h, dt, [&] { return !glow->loop; });
        // `loop` is true on the way to `to` and false on the way back. Counting starts at the flip
        // that ended `up`, so `down` is one full way back.
        const double down = SecondsUntil(h, dt, [&] { return glow->loop; });
        EXPECT_NEAR(up, 1.3, 0.1) << dt;
        EXPECT_NEAR(down, 1.3, 0.1) << dt;
        // Exact equality is meant: at the flip the colour is set to the end value itself, and the
        // widget must have been given it by then too.
        EXPECT_EQ(glow->tweenColor, glow->from);
        EXPECT_EQ(glow->object().GetComponent<pe::Widget>()->color, glow->from);
    }
}

// On a model the colour goes to its material's tint; its own colour stays.
TEST(MenuMotion, TheBreathTintsAModelsMaterial) {
    support::Harness h;
    auto material = std::make_shared<pe::Material>();
    h.Build("menu", [&](pe::Scene& scene) {
        pe::Object& lamp = scene.Create("Lamp");
        auto& model = lamp.AddComponent<pe::MeshRenderer>();
        model.material = material;
        auto& glow = lamp.AddComponent<GrowTwenColor>();
        glow.renderer = &model;
        glow.from = {1, 0, 0, 1};
        glow.to = {0, 0, 1, 1};
    });
    h.Step();
    EXPECT_GT(material->tint.x, 0.9f) << "from the first colour";
    EXPECT_LT(material->tint.z, 0.1f);
    // 60 frames are one second, short of the 1.3 s a full way takes, so the colour is still on its
    // way out and blue only has to be past half.
    h.Step(60);
    EXPECT_GT(material->tint.z, 0.5f) << "heading for the second colour";
    EXPECT_EQ(material->color, pe::Color(1, 1, 1, 1));
}

// A random picture first, then the list from its second picture on, round and round, by real time (the
// menus may stop game time).
TEST(MenuMotion, TheSlideshowGoesRoundFromTheSecondPictureInRealTime) {
    support::Harness h;
    pe::Image* image = nullptr;
    h.Build("menu", [&](pe::Scene& scene) {
        pe::Object& back = scene.Create("Background");
        image = &back.AddComponent<pe::Image>();
        auto& show = back.AddComponent<ChangeBackground>();
        show.backgroundPictures = Pictures(3);
        show.delay = 1;
    });
    // With game time stopped, a show that waited by scaled time would hold its picture for good
    // and the StepUntil below would run out.
    h.world().time().timeScale = 0;
    h.Step();
    EXPECT_NE(PictureOf(*image), "(none)");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        const std::string before = PictureOf(*image);
        ASSERT_TRUE(h.StepUntil([&] { return PictureOf(*image) != before || seen.size() > 3; }, 200));
        seen.push_back(PictureOf(*image));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"P1", "P2", "P0", "P1"}));
}

TEST(MenuMotion, TheFirstPictureComesBackWhenTheLastScreenWithItsOwnCloses) {
    support::Harness h;
    setPic* holder = nullptr;
    pe::Object *a = nullptr, *b = nullptr;
    h.Build("menu", [&](pe::Scene& scene) {
        pe::Object& back = scene.Create("Background");
        back.AddComponent<pe::Image>();
        holder = &back.AddComponent<setPic>();
        holder->pictures = Pictures(6);
        a = &scene.Create("Screen1");
        b = &scene.Create("Screen3");
        for (auto [screen, picture] : {std::pair{a, 1}, std::pair{b, 3}}) {
            auto& seter = screen->AddComponent<BackgroundSeter>();
            seter.picture = static_cast<BackgroundSeter::BackgroundPicture>(picture);
            seter.back = holder;
            // Both setters get the same list, themselves included: the rule under test depends on
            // the other screens, not just on the one closing.
            seter.allSeters = {a, b};
            screen->SetActive(false);
        }
    });
    h.Step();
    // No frame is stepped between opening or closing a screen and the check: the picture must
    // change within SetActive itself.
    a->SetActive(true);
    EXPECT_EQ(holder->shown(), 1);
    b->SetActive(true);
    EXPECT_EQ(holder->shown(), 3);
    b->SetActive(false);
    EXPECT_EQ(holder->shown(), 3) << "another screen with a picture of its own is still open";
    a->SetActive(false);
    EXPECT_EQ(holder->shown(), 0);
    holder->SetPicture(9);
    EXPECT_EQ(holder->shown(), 0) << "a number without a picture changes nothing";
}

// Each drift starts where the last one ended: the picture never jumps.
TEST(MenuMotion, TheDriftingPictureMovesOnFromWhereItStopped) {
    support::Harness h;
    pe::Object* back = nullptr;
    h.Build("menu", [&](pe::Scene& scene) {
        back = &scene.Create("Background");
        back->AddComponent<pe::Image>();
        auto& tween = back->AddComponent<pe::TweenPosition>();
        tween.duration = 0.5f;
        auto& drift = back->AddComponent<SwichBackground>();
        drift.sprites = Pictures(2);
        // The first two points are the farthest apart; the way from either of them to the third is
        // only 50 units, so 80 is the longest drift to allow for.
        drift.points = {{-40, 0, 0}, {40, 0, 0}, {0, 30, 0}};
    });
    float largestStep = 0;
    pe::Vec3 last = back->localPosition();
    // 240 frames are 4 s, room for several drifts of 0.5 s, so the starts of later drifts are
    // measured too and not just the first.
    for (int i = 0; i < 240; ++i) {
        h.Step();
        largestStep = std::max(largestStep, glm::length(back->localPosition() - last));
        last = back->localPosition();
    }
    EXPECT_NE(last, pe::Vec3(0)) << "it drifts";
    // 80 units in 0.5 s at 60 frames a second is under 3 units a frame.
    EXPECT_LT(largestStep, 3.0f);
}

// A stand-in for the string table: not loaded until the test says so.
class Table : public TextTable {
  public:
    bool loaded = false;
    bool IsLoaded() const override { return loaded; }
    // Loading is left without effect, so a component that calls it cannot flip `loaded` before the
    // test does.
    void Load() const override {}
    std::string GetString(std::string_view key) const override { return "text of " + std::string(key); }
};

TEST(MenuMotion, TheHintBannerWaitsForTheTextsThenShowsFiveSecondsAndRestsTwo) {
    support::Harness h;
    Table table;
    // Kept to be put back at the end: `instance` is static and outlives `table`, which is local to
    // the test.
    const TextTable* shipped = TextTable::instance;
    TextTable::instance = &table;
    BannerHints* hints = nullptr;
    pe::TweenPosition* slide = nullptr;
    pe::Label* text = nullptr;
    pe::Image* picture = nullptr;
    h.Build("menu", [&](pe::Scene& scene) {
        pe::Object& banner = scene.Create("Banner");
        banner.AddComponent<pe::Widget>();
        slide = &banner.AddComponent<pe::TweenPosition>();
        slide->to = {0, 100, 0};
        slide->duration = 0.25f;
        hints = &banner.AddComponent<BannerHints>();
        text = &scene.Create("Text", &banner).AddComponent<pe::Label>();
        picture = &scene.Create("Picture", &banner).AddComponent<pe::Image>();
        hints->text = text;
        hints->img = picture;
        hints->hintText = {"hint_a", "hint_b"};
        hints->hintImage = Pictures(1);  // the second hint has no picture
    });
    h.Step(30);
    EXPECT_EQ(hints->shown(), -1) << "no hint before the texts are read";
    table.loaded = true;
    ASSERT_TRUE(h.StepUntil([&] { return hints->shown() >= 0; }, 5));
    const int first = hints->shown();
    EXPECT_EQ(text->text, first == 0 ? "text of hint_a" : "text of hint_b");
    // hintImage has one entry, so index 1 is past its end; the picture object is then switched off
    // instead of showing a sprite that belongs to another hint.
    EXPECT_EQ(picture->object().activeSelf(), first == 0);
    h.Step(30);
    EXPECT_TRUE(slide->forward());
    EXPECT_EQ(slide->factor(), 1) << "in view";
    // Starts at 30 because those frames in view have already been stepped. In the condition
    // `++frames < 0` is never true; it is only there to count a frame each time the slide is found
    // still forward. Five seconds come out as about 300, and the limit of 600 frames is ten.
    int frames = 30;
    ASSERT_TRUE(h.StepUntil([&] { return !slide->forward() || ++frames < 0; }, 600));
    EXPECT_NEAR(frames / 60.0, 5, 0.1) << "in view for five seconds";
    frames = 0;
    ASSERT_TRUE(h.StepUntil([&] { return slide->forward() || ++frames < 0; }, 600));
    EXPECT_NEAR(frames / 60.0, 2, 0.1) << "the next hint two seconds later";
    EXPECT_EQ(slide->factor(), 0) << "out of view in between";
    TextTable::instance = shipped;
}

TEST(MenuMotion, TheSettingsPanelIsTheOneForThePlatform) {
    for (auto [platform, mobile] :
         {std::pair{pe::RuntimePlatform::Android, true}, std::pair{pe::RuntimePlatform::IPhonePlayer, true},
          std::pair{pe::RuntimePlatform::LinuxPlayer, false},
          std::pair{pe::RuntimePlatform::WindowsPlayer, false}}) {
        pe::HeadlessPlatform device;
        // `device` is declared before the harness that is given its address, so it is destroyed
        // after it; the platform is set first, before any component can ask for it.
        device.SetPlatform(platform);
        support::Harness h({.platform = &device});
        SwitchSettingPanel* panel = nullptr;
        h.Build("menu", [&](pe::Scene& scene) {
            panel = &scene.Create("Settings").AddComponent<SwitchSettingPanel>();
            for (auto [shape, name] :
                 {std::pair{&panel->mobile, "Mobile"}, std::pair{&panel->standalone, "Desk"}}) {
                pe::Object& p = scene.Create(std::string(name) + "Panel", &panel->object());
                (shape == &panel->mobile ? panel->mobilePanel : panel->standalonePanel) = &p;
                shape->soundEnabledButton = &scene.Create(std::string(name) + "SoundOn", &p);
                shape->soundDisabledButton = &scene.Create(std::string(name) + "SoundOff", &p);
                shape->musicEnabledButton = &scene.Create(std::string(name) + "MusicOn", &p);
                shape->musicDisabledButton = &scene.Create(std::string(name) + "MusicOff", &p);
            }
        });
        h.Step();
        const char* which = RuntimePlatformName(platform);
        EXPECT_EQ(panel->mobilePanel->activeSelf(), mobile) << which;
        EXPECT_EQ(panel->standalonePanel->activeSelf(), !mobile) << which;
        const SwitchSettingPanel::Switches& chosen = mobile ? panel->mobile : panel->standalone;
        // The active buttons are static references that outlast a pass, so they must point into
        // the set of this platform and not at one left from the pass before.
        EXPECT_EQ(SwitchSettingPanel::soundEnabledButtonActive.get().Get(), chosen.soundEnabledButton.Get())
            << which;
        EXPECT_EQ(SwitchSettingPanel::musicDisabledButtonActive.get().Get(), chosen.musicDisabledButton.Get())
            << which;
        // The switch shows the setting: sound off shows the button that turns it back on.
        panel->OnSoundEnabledButton_Click();
        EXPECT_FALSE(UserSettings::SoundEnabled()) << which;
        EXPECT_FALSE(chosen.soundEnabledButton->activeSelf()) << which;
        EXPECT_TRUE(chosen.soundDisabledButton->activeSelf()) << which;
    }
}

}  // namespace
