// The settings screen as shipped in the menus: it opens on the stored choices, applies and stores each
// one at once, offers every display mode (one option per text), keeps a chosen mode and full screen
// across a restart, asks before restoring the defaults, and hides the display rows on a phone.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/input/keys.h"
#include "engine/render/renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/prefs_helper.h"
#include "game/core/user_settings.h"
#include "game/settings/game_setting_panel.h"
#include "game/settings/graphic_settings.h"
#include "game/settings/vegetation_detail.h"
#include "game/settings/volume_bars.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace {

// The constructor checks the click with EXPECT because gtest's ASSERT macros return from the
// function, which a constructor does not allow; a failed click is therefore reported and the test
// body still runs. The two seconds let the loading scene hand over to the title menu before the
// button is looked for.
struct SettingsRun {
    // From the run's first scene, as a player starts, on to the title menu.
    explicit SettingsRun(const std::filesystem::path& dataDir)
        : h({.dataDir = dataDir, .startScene = "loading"}) {
        h.StepSeconds(2);
        std::string why;
        EXPECT_TRUE(h.Click("SettingsButton", &why)) << why;
        h.Step(2);
    }
    // The screen is searched for with the flag that includes inactive objects, so it is found
    // whether or not it is on show.
    GraphicSettings& Screen() {
        auto* s = h.world().FindObjectOfType<GraphicSettings>(true);
        EXPECT_TRUE(s);
        return *s;
    }
    pe::Object* Named(const char* name) { return h.world().activeScene().Find(name); }
    support::Harness h;
};

// Two runs share one data directory. The inner scope ends the first run before the second starts,
// so what the second one shows can only have come from the store.
TEST(GraphicSettings, OffersEachModeOnceAndAChosenModeAndFullScreenSurviveARestart) {
    support::TempDir dir;
    {
        SettingsRun run(dir.path());
        GraphicSettings& s = run.Screen();
        // The headless display reports 1920 x 1080 at two rates and one mode without a rate.
        EXPECT_EQ(s.dropOptions,
                  (std::vector<std::string>{"1280 x 720 60Hz", "1600 x 900 60Hz", "1920 x 1080 60Hz",
                                            "1920 x 1080 144Hz", "2560 x 1440"}));
        EXPECT_EQ(s.res, 0) << "the desktop's mode is chosen";
        // The fallback of -1 tells a stored level from a missing one: reading 2 proves that
        // opening the screen wrote it.
        EXPECT_EQ(pe::Prefs::Main().GetInt("quality", -1), 2) << "no stored quality: level 2, stored";
        // Index 3 is "1920 x 1080 144Hz" in the list above, the second option with that size. The
        // choice matters for the restart below, where only the size is matched.
        s.resolutionDrop->SetValue(3);
        s.FullScreen();
        EXPECT_EQ(run.h.platform().screenWidth(), 1920);
        EXPECT_TRUE(run.h.platform().fullScreen());
        s.ChangeQuality(0);
        EXPECT_EQ(run.h.platform().qualityLevel(), 0);
        // The level has to reach the renderer as well as the platform, so the draw distance is
        // compared with the preset's own value.
        EXPECT_EQ(run.h.world().Service<pe::Renderer>()->quality.drawDistanceMetres,
                  pe::QualityPreset(0).drawDistanceMetres);
    }
    SettingsRun next(dir.path());
    EXPECT_EQ(next.h.platform().screenWidth(), 1920);
    EXPECT_EQ(next.h.platform().screenHeight(), 1080);
    EXPECT_TRUE(next.h.platform().fullScreen());
    EXPECT_EQ(next.h.platform().qualityLevel(), 0);
    GraphicSettings& s = next.Screen();
    // Option 3 was chosen but 2 comes back: both are 1920 x 1080, and the first match in the list
    // is the 60Hz one.
    EXPECT_EQ(s.res, 2) << "the stored size, at its first rate";
    EXPECT_EQ(s.qualityDrop->value(), 0);
}

TEST(GraphicSettings, OpensOnTheStoredSwitchesAndRestoresDefaultsOnlyWhenAsked) {
    support::TempDir dir;
    {
        // This run only fills the store and closes before the settings are opened. The sensitivity
        // of 2.5 differs from the default of 1.0 that Reset brings back further down.
        support::Harness first({.dataDir = dir.path()});
        PrefsHelper::SetBool("isInvertedMouse", true);
        pe::Prefs::Main().SetInt("aimImage", 2);
        pe::Prefs::Main().SetFloat("Sensivity", 2.5f);
    }
    SettingsRun run(dir.path());
    GraphicSettings& s = run.Screen();
    EXPECT_TRUE(s.isInverted);
    EXPECT_TRUE(s.toggleImage->activeSelf()) << "the switch shows the stored value";
    EXPECT_FALSE(s.slowMotionImage->activeSelf());
    EXPECT_TRUE(s.aimFrame[2]->activeSelf());
    EXPECT_FALSE(s.aimFrame[0]->activeSelf());
    EXPECT_NEAR(s.sensivitySlider->value(), 2.5f, 1e-4);

    s.ChangeAimColor(3);
    EXPECT_TRUE(s.aimColorFrame[3]->activeSelf()) << "a choice shows at once";
    EXPECT_EQ(s.aimPreview->color, s.aimColor[3]);
    // 99 lies past the offered colours. The stored 3 from the call before must survive, so a
    // refused choice writes nothing.
    s.ChangeAimColor(99);
    EXPECT_EQ(pe::Prefs::Main().GetInt("aimColor"), 3) << "a colour that is not offered is refused";

    // 0.9 is set apart from the default of 0.5, so the two ways out of the question can be told
    // apart: cancelling leaves 0.9, confirming gives 0.5.
    UserSettings::SetMusicVolume(0.9f);
    s.AskReset();
    EXPECT_TRUE(s.resetQuestion->activeSelf());
    s.CancelReset();
    EXPECT_NEAR(UserSettings::MusicVolume(), 0.9f, 1e-4);
    s.AskReset();
    s.Reset();
    EXPECT_FALSE(s.resetQuestion->activeSelf());
    EXPECT_NEAR(UserSettings::MusicVolume(), 0.5f, 1e-4);
    EXPECT_NEAR(pe::Prefs::Main().GetFloat("Sensivity"), 1.0f, 1e-4);
    // From here on come the choices that Reset must leave alone. Quality was not chosen in this
    // test, so its 2 is the level stored when the screen first opened.
    EXPECT_TRUE(PrefsHelper::GetBool("isInvertedMouse")) << "inverted look stays as chosen";
    EXPECT_EQ(pe::Prefs::Main().GetInt("aimImage"), 2);
    EXPECT_EQ(pe::Prefs::Main().GetInt("aimColor"), 3);
    EXPECT_EQ(pe::Prefs::Main().GetInt("quality"), 2);
}

TEST(GraphicSettings, APhoneHidesTheDisplayRows) {
    support::Harness h({.startScene = ""});
    // The platform is switched before the menu loads, so the screen's objects start up as on a
    // phone. SettingsRun would not do here, since its constructor goes through the menu at once.
    h.headless()->SetPlatform(pe::RuntimePlatform::Android);
    h.LoadScene("menu");
    h.StepSeconds(1);
    std::string why;
    ASSERT_TRUE(h.Click("SettingsButton", &why)) << why;
    h.Step(2);
    auto* row = h.world().activeScene().Find("ResolutionRow");
    auto* s = h.world().FindObjectOfType<GraphicSettings>(true);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->desktopOnly[0]->activeSelf());
    EXPECT_EQ(row, nullptr);
}

// The hunt reads the stored quality: the lowest level draws less far and thins the undergrowth, the
// highest draws all of it.
TEST(GraphicSettings, TheHuntFollowsTheStoredQuality) {
    support::TempDir dir;
    // Kept outside the loop because the counts of the level 0 pass are judged after both passes
    // have run.
    int shownLow = 0, total = 0;
    for (int level : {0, 5}) {
        {
            // The level is written straight to the store by a run that ends first; the hunt then
            // starts directly in its scene, without the settings screen having been opened.
            support::Harness store({.dataDir = dir.path()});
            pe::Prefs::Main().SetInt("quality", level);
        }
        support::Harness h({.dataDir = dir.path(), .startScene = "Location1_Mission"});
        h.Step(3);
        auto* renderer = h.world().Service<pe::Renderer>();
        auto* undergrowth = h.world().FindObjectOfType<VegetationDetail>();
        ASSERT_TRUE(renderer && undergrowth);
        EXPECT_EQ(renderer->quality.drawDistanceMetres, pe::QualityPreset(level).drawDistanceMetres);
        // With only a handful of plants the share checked at the end would mean little, so a scene
        // with ten or fewer stops the test.
        ASSERT_GT(undergrowth->total(), 10);
        if (level == 0) {
            shownLow = undergrowth->shown();
            total = undergrowth->total();
        } else {
            EXPECT_EQ(undergrowth->shown(), undergrowth->total());
        }
    }
    // With 100 plants in total, 1 to 49 may be shown: thinned to under half, but not stripped
    // bare.
    EXPECT_LT(shownLow, total * 0.5) << "the lowest level keeps about a quarter";
    EXPECT_GT(shownLow, 0);
}

// The menu's music bar and the pause screen's mute button keep a volume of 0 and the switch together, and
// the volume chosen comes back when music is turned on again.
TEST(VolumeControls, ZeroIsTheSwitchOffAndTheVolumeComesBack) {
    support::TempDir dir;
    SettingsRun run(dir.path());
    auto* bar = run.h.world().FindObjectOfType<MusicVolumeBar>();
    ASSERT_TRUE(bar && bar->bar);
    bar->bar->SetValue(0.7f);
    EXPECT_NEAR(UserSettings::MusicVolume(), 0.7f, 1e-4);
    // Switching off moves the bar to 0, and that 0 must not be taken for a chosen volume, or the
    // 0.7 expected after switching on again would be lost.
    UserSettings::SetMusicEnabled(false);
    EXPECT_EQ(bar->bar->value(), 0.0f) << "the switch off empties the bar";
    UserSettings::SetMusicEnabled(true);
    EXPECT_NEAR(bar->bar->value(), 0.7f, 1e-4);
    bar->bar->SetValue(0);
    EXPECT_FALSE(UserSettings::MusicEnabled()) << "dragged to 0: the switch turns off";
    EXPECT_TRUE(run.Named("MusicDisabledButton")) << "and the menu's switch shows it";
    // Raising the bar from 0 is enough to turn the music on, with no separate use of the switch.
    // The 0.4 is also what the pause panel has to show in the next scene.
    bar->bar->SetValue(0.4f);
    EXPECT_TRUE(UserSettings::MusicEnabled());

    ASSERT_TRUE(run.h.LoadScene("Location1_Mission"));
    run.h.Step(2);
    run.h.PressKey(pe::Key::Escape);  // the pause screen, with the panel
    run.h.Step(2);
    auto* panel = run.h.world().FindObjectOfType<GameSettingPanel>();
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->Music->value(), 0.4f, 1e-4);
    // The same button mutes and unmutes. The second click must bring back 0.4, so the mute in
    // between may empty the slider but not the stored volume.
    panel->MusicButtonClick();
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_EQ(panel->Music->value(), 0.0f);
    panel->MusicButtonClick();
    EXPECT_TRUE(UserSettings::MusicEnabled());
    EXPECT_NEAR(panel->Music->value(), 0.4f, 1e-4) << "unmuting restores the slider";
}

}  // namespace
