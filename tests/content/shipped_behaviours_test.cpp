// What a player meets in the shipped scenes: the scripts under content/scripts run through the binary as a
// person would run them, and the few behaviours a script cannot read (the danger indicator's turn and
// countdown, a sound's volume) driven frame by frame over the same scenes.
#include <gtest/gtest.h>

// Before anything that brings in the interface's rectangles: both declare a pe::Bounds.
#include "engine/physics/physics.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "content/scenes/hunt_scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/animals/animals_logic.h"
#include "game/animals/vn_damage.h"
#include "game/audio/custom_audio_source.h"
#include "game/audio/sound_player.h"
#include "game/camera/vn_danger.h"
#include "game/core/user_settings.h"
#include "game/core/vn_game_setting.h"
#include "game/menus/n_game_menu.h"
#include "tests/app/primeval_run.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

using app_test::Primeval;
using app_test::TempDir;

fs::path ContentScript(const char* name) { return fs::path(PRIMEVAL_SOURCE_DIR) / "content/scripts" / name; }

// Each script starts from fresh saves and must pass as it stands.
TEST(ShippedScripts, EachBehaviourPlaysThroughTheRealScenes) {
    struct Case {
        const char* script;
        const char* options;
    };
    // One line a script, so that scripts added side by side merge cleanly.
    for (Case c : {
             Case{"predator_bite.txt", ""},
             Case{"win_focus.txt", ""},
             Case{"briefing_return.txt", "--scene MainMenu"},
             Case{"menu_scene.txt", "--scene menu"},
             Case{"footstep_shake.txt", ""},
             Case{"hunt_panels.txt", "--lang German"},
             Case{"body_contact.txt", ""},
             Case{"backpack_doors.txt", ""},
             Case{"tutorial_hunt.txt", ""},
             Case{"deer_mission.txt", ""},
             Case{"dog_points.txt", ""},
             Case{"bow_shot.txt", ""},
             Case{"zombie_time_win.txt", ""},
             Case{"zombie_kills_win.txt", ""},
             Case{"zombie_kill_after_death.txt", ""},
             Case{"zombie_strike.txt", ""},
             Case{"survival_pickups.txt", ""},
             Case{"worker_flee.txt", ""},
             Case{"energy_clock.txt", "--scene MainMenu"},
             Case{"energy_ways.txt", "--scene menu"},
             Case{"offer_cards.txt", "--scene MainMenu"},
             Case{"music.txt", ""},
             Case{"console.txt", "--dev"},
             Case{"console_release.txt", ""},
             Case{"statistics_page.txt", "--scene menu"},
             Case{"store_hunt.txt", "--scene Selection"},
             Case{"rifle_hunt_ways.txt", "--scene Selection"},
             Case{"picture_shapes.txt", "--scene Selection --size 1024x768"},
             Case{"picture_shapes.txt", "--scene Selection --size 2340x1080"},
             Case{"selection_backpack.txt", ""},
             Case{"selection_carousels.txt", ""},
             Case{"store_keys.txt", "--scene Selection"},
             Case{"help_pages.txt", "--scene menu"},
             Case{"quick_hunt.txt", "--scene menu"},
             Case{"play_hiding.txt", ""},
         }) {
        TempDir d;
        auto run = Primeval(std::string("--headless --fixed-step --seed 1 ") + c.options + " --script " +
                            ContentScript(c.script).string() + " --data-dir " + (d / "data").string());
        EXPECT_EQ(run.exitCode, 0) << c.script << "\n" << run.output;
    }
}

// Buying from fresh saves through the selection screen, then a second run on the same saves that reads the
// balance and the purchases back.
TEST(ShippedScripts, PurchasesOnTheSelectionScreenLastIntoTheNextRun) {
    TempDir d;
    const std::string saves = " --data-dir " + (d / "data").string();
    for (const char* script : {"selection_purchase.txt", "selection_readback.txt"}) {
        auto run =
            Primeval("--headless --fixed-step --seed 1 --script " + ContentScript(script).string() + saves);
        ASSERT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    }
}

// Every menu screen leads back to the title with Escape alone, at the smallest and the usual window.
TEST(ShippedScripts, EscapeAloneWalksBackFromEveryMenuScreen) {
    for (const char* size : {"1280x720", "800x600"}) {
        TempDir d;
        auto run =
            Primeval(std::string("--headless --fixed-step --seed 1 --size ") + size + " --script " +
                     ContentScript("escape_walk.txt").string() + " --data-dir " + (d / "data").string());
        EXPECT_EQ(run.exitCode, 0) << size << "\n" << run.output;
    }
}

// The free bonus is paid once per period across two runs on the same saves, whatever the clock does.
TEST(ShippedScripts, TheFreeBonusKeepsItsPeriodAcrossARestart) {
    TempDir d;
    for (const char* script : {"bonus_collect.txt", "bonus_restart.txt"}) {
        auto run = Primeval("--headless --fixed-step --seed 1 --scene MainMenu --script " +
                            ContentScript(script).string() + " --data-dir " + (d / "data").string());
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    }
}

// A run to the main menu and into the first mission logs no error, and every animal its tables name
// (the deer and the fox among them) has a template.
TEST(ShippedScripts, TheWayIntoTheFirstMissionLogsNoError) {
    TempDir d;
    auto run =
        Primeval("--headless --fixed-step --seed 1 --scene MainMenu --script " +
                 ContentScript("briefing_return.txt").string() + " --data-dir " + (d / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Prefabs/Animals/"), std::string::npos) << "an animal's template is missing";
}

// Red Canyon's first mission, with a Concavenator of its pack put 18 m from the hunter.
struct RedCanyon {
    support::Harness h;
    pe::Object* player = nullptr;
    VnAnimalsLogic* rex = nullptr;

    RedCanyon() {
        VnGameSetting::SetMap(1);
        VnGameSetting::SetThisLevel(0);
        VnGameSetting::SetMoney(100);
        EXPECT_TRUE(h.LoadScene(content::kMissionSceneNames[1]));
        h.Step(3);
        player = h.Find(content::names::kPlayer);
        pe::Object* animal = h.Find("Concavenator");
        if (!player || !animal) return;
        rex = animal->GetComponent<VnAnimalsLogic>();
        animal->SetPosition(player->position() + pe::Vec3(0, 0, 18));
        h.Step();
    }
};

TEST(HunterDeath, TheDangerIndicatorTurnsToTheAttackerCountsDownAndTheBiteLosesTheMission) {
    RedCanyon hunt;
    ASSERT_TRUE(hunt.rex);
    ASSERT_TRUE(Vn_Danger::instance);
    Vn_Danger& danger = *Vn_Danger::instance;
    ASSERT_TRUE(hunt.h.StepUntil([&] { return danger.Danger; }, 120)) << "the pack never noticed the hunter";
    EXPECT_EQ(danger.target->GetComponentInParent<VnAnimalsLogic>(true), hunt.rex);
    hunt.h.Step(20);
    EXPECT_FLOAT_EQ(danger.dangerIndicator->alpha, 1);
    EXPECT_LT(danger.inidicator01->fillAmount(), 1) << "the countdown runs";
    EXPECT_GT(std::abs(glm::angle(danger.object().localRotation())), 0.01f) << "the arrow has turned";

    ASSERT_TRUE(hunt.h.StepUntil([&] { return NGameMenu::Instance->State() == NGameMenuState::Loss; }, 600));
    ASSERT_TRUE(VnDamage::instance);
    EXPECT_TRUE(VnDamage::instance->death);
    EXPECT_FLOAT_EQ(VnDamage::instance->blood->alpha, 1);
    EXPECT_EQ(VnGameSetting::Money(), 100) << "no gold for a lost mission";
}

TEST(HunterDeath, KillingTheAttackerEndsTheDangerAndTheCarcassStaysDead) {
    RedCanyon hunt;
    ASSERT_TRUE(hunt.rex);
    Vn_Danger& danger = *Vn_Danger::instance;
    ASSERT_TRUE(hunt.h.StepUntil([&] { return danger.Danger; }, 120));
    hunt.rex->OnHit(pe::RaycastHit{}, pe::Vec3(0, 0, 1), 100000, false);
    ASSERT_TRUE(hunt.rex->IsDead());
    hunt.h.Step();
    EXPECT_FALSE(danger.Danger);
    hunt.h.StepSeconds(11);
    EXPECT_TRUE(hunt.rex->IsDead()) << "the carcass does not break off like a living predator";
    EXPECT_EQ(NGameMenu::Instance->State(), NGameMenuState::Normal);
}

// The rifle hunt is lost to a bite too, through its level hub.
TEST(HunterDeath, ABiteLosesTheRifleHunt) {
    support::Harness h;
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(3);  // a Concavenator to hunt in Fern Valley
    ASSERT_TRUE(h.LoadScene(content::kHuntSceneNames[0]));
    h.Step(3);
    pe::Object* player = h.Find(content::names::kPlayer);
    pe::Object* rex = h.Find("Concavenator");
    ASSERT_TRUE(player && rex);
    rex->SetPosition(player->position() + pe::Vec3(0, 0, 12));
    ASSERT_TRUE(h.StepUntil([&] { return NGameMenu::Instance->State() == NGameMenuState::Loss; }, 900));
    EXPECT_TRUE(VnDamage::instance->death);
}

// The hunt's sounds play at the user's volume from their first frame: the valley's wind, and a positional
// one-shot made while the hunt runs.
TEST(HuntSounds, FollowTheUsersVolumeFromTheStart) {
    support::Harness h;
    UserSettings::ReadPrefs();  // as the menu does before any hunt
    UserSettings::SetSoundVolume(0.2f);
    VnGameSetting::SetMap(0);
    VnGameSetting::SetThisLevel(0);
    ASSERT_TRUE(h.LoadScene(content::kMissionSceneNames[0]));
    h.Step(2);
    pe::Object* ambience = h.Find(content::names::kAmbience);
    ASSERT_NE(ambience, nullptr);
    auto* wind = ambience->GetComponent<pe::AudioSource>();
    const float designed = ambience->GetComponent<CustomAudioSource>()->preferredVolume;
    EXPECT_GT(designed, 0);
    EXPECT_TRUE(wind->isPlaying());
    EXPECT_NEAR(wind->volume, designed * 0.2f, 1e-4f);

    ASSERT_TRUE(SoundPlayer::Instance);
    pe::AudioSource* shot = SoundPlayer::Instance->Play3D(
        h.world().resources().Load<pe::AudioClip>("Sounds/impact_flesh"), pe::Vec3(0, 0, 5));
    ASSERT_NE(shot, nullptr);
    const float shotDesigned = shot->volume;
    h.Step(2);
    EXPECT_NEAR(shot->volume, shotDesigned * 0.2f, 1e-4f);

    UserSettings::SetSoundEnabled(false);
    EXPECT_FALSE(wind->enabled()) << "the sound switch silences it";
}

}  // namespace
