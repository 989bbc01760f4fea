/*
 * Checks the settings and progress kept in the two stores, the preferences and the file-based one,
 * together with the cached fields in front of them. The tests change a value through its setter, a
 * component or a platform event, then look at the store, the cache and the listeners separately,
 * since each can be right while another is stale. Components are built into small scenes without
 * the game's content, so only what a test places can act. Several of them work on creation or on a
 * frame, which is why the scene is built or stepped before the checks.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/cdebug.h"
#include "game/core/platform/mouse_lock.h"
#include "game/core/prefs_components.h"
#include "game/core/prefs_helper.h"
#include "game/core/user_settings.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;

// Two harnesses run one after the other on the same data directory, so what the second one reads
// has gone through the disk.
TEST(UserSettings, DefaultsPersistenceAndNotifications) {
    // The process id keeps runs at the same time out of each other's directory, and the wipe below
    // clears what an earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("primeval-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The block ends this harness before the second one opens the same directory.
        Harness h({.dataDir = dir, .installContent = false});
        UserSettings::ReadPrefs();
        EXPECT_TRUE(UserSettings::SoundEnabled());
        EXPECT_TRUE(UserSettings::MusicEnabled());
        EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), 0.5f);
        EXPECT_FLOAT_EQ(UserSettings::MusicVolume(), 0.5f);

        // Each handler notes what the store holds at the moment it is called, which shows that the
        // setter writes first and notifies afterwards.
        struct Listener {
            std::vector<std::string> heard;
            void Sound() {
                heard.push_back("sound store=" + std::to_string(pe::Prefs::Main().GetInt("sound", 1)));
            }
            void Volume() {
                heard.push_back("vol store=" + std::to_string(pe::Prefs::Main().GetFloat("music_vol")));
            }
        } l;
        UserSettings::SoundChanged.Add(&l, &Listener::Sound);
        UserSettings::MusicVolumeChanged.Add(&l, &Listener::Volume);
        UserSettings::SetSoundEnabled(false);
        UserSettings::SetMusicVolume(0.25f);
        // The events outlive `l`, so it has to be removed before the block ends, or a later change
        // would call into a dead object.
        UserSettings::SoundChanged.Remove(&l, &Listener::Sound);
        UserSettings::MusicVolumeChanged.Remove(&l, &Listener::Volume);
        ASSERT_EQ(l.heard.size(), 2u);
        EXPECT_EQ(l.heard[0], "sound store=0");
        // Both sides go through `to_string`, so the text compared is "0.250000".
        EXPECT_EQ(l.heard[1], "vol store=" + std::to_string(0.25f));
    }
    Harness h({.dataDir = dir, .installContent = false});
    UserSettings::ReadPrefs();
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_EQ(h.prefs().GetInt("sound"), 0);
    EXPECT_FLOAT_EQ(UserSettings::MusicVolume(), 0.25f);
    // Any number other than 0 counts as true, not just 1.
    EXPECT_TRUE(UserSettings::IntToBool(3));
    EXPECT_FALSE(UserSettings::IntToBool(0));
    std::filesystem::remove_all(dir);
}

// The two components differ in reach: `ClearPrefs` empties the preferences only, while
// `ClearAndExit` empties the file-based store too and asks the platform to quit.
TEST(Wiping, ClearPrefsDropsProgressAtOnceAndClearAndExitWipesBothStoresAndQuits) {
    Harness h({.installContent = false});
    VnGameSetting::SetMoney(500);
    VnGameSetting::SetGun(2);
    h.fileStore().SetInt("Level_unlocked_1", 1);
    ClearPrefs* clear = nullptr;
    ClearAndExit* exit = nullptr;
    h.Build("t", [&](pe::Scene& s) {
        clear = &s.Create("clear").AddComponent<ClearPrefs>();
        exit = &s.Create("exit").AddComponent<ClearAndExit>();
    });
    clear->ClearAllPrefs();
    // The getters read cached fields, so these zeros show that the wipe reached the cache, and the
    // missing key shows that it reached the store.
    EXPECT_EQ(VnGameSetting::Money(), 0);
    EXPECT_EQ(VnGameSetting::Gun(), 0);
    EXPECT_FALSE(h.prefs().HasKey("money"));
    EXPECT_TRUE(h.fileStore().HasKey("Level_unlocked_1")) << "ClearPrefs leaves the file-based store";

    // The first wipe left nothing in the preferences, so a key is put back for the second one to
    // remove.
    h.prefs().SetInt("money", 9);
    exit->OnCl();
    EXPECT_FALSE(h.prefs().HasKey("money"));
    EXPECT_FALSE(h.fileStore().HasKey("Level_unlocked_1"));
    EXPECT_TRUE(h.platform().quitRequested());

    h.prefs().SetInt("x", 1);
    // Here `ClearAllPrefs` is a component, not the method of the same name called above, and
    // creating it is enough to wipe.
    h.Build("t2", [](pe::Scene& s) { s.Create("wipe").AddComponent<ClearAllPrefs>(); });
    EXPECT_FALSE(h.prefs().HasKey("x")) << "ClearAllPrefs wipes when created";
}

// After any wipe the cached progress and settings read the defaults, so the next setter does not write
// the old values back: money 500, wipe, +10 is 10.
TEST(Wiping, EveryWipeReloadsTheCachedFields) {
    for (int wipe : {0, 1, 2}) {
        Harness h({.installContent = false});
        VnGameSetting::SetMoney(500);
        UserSettings::SetSoundVolume(0.1f);
        h.Build("t", [&](pe::Scene& s) {
            // This kind has done its work by the time `Build` returns; the other two wait for the
            // calls below.
            if (wipe == 0) s.Create("wipe").AddComponent<ClearAllPrefs>();
            if (wipe == 1) s.Create("wipe").AddComponent<ClearPrefs>();
            if (wipe == 2) s.Create("wipe").AddComponent<ClearAndExit>();
        });
        if (wipe == 1) h.Find("wipe")->GetComponent<ClearPrefs>()->ClearAllPrefs();
        if (wipe == 2) h.Find("wipe")->GetComponent<ClearAndExit>()->OnCl();
        // With a stale cache the sum would be 510, and the setter would write it over the wiped
        // store.
        VnGameSetting::SetMoney(VnGameSetting::Money() + 10);
        EXPECT_EQ(h.prefs().GetInt("money"), 10) << "wipe " << wipe;
        EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), 0.5f) << "wipe " << wipe;
    }
}

// A boolean written through the helper is one it finds and removes.
TEST(PrefsHelper, HasKeyAndDeleteKeyReachTheBooleans) {
    Harness h({.installContent = false});
    EXPECT_FALSE(PrefsHelper::HasKey("openHint"));
    // False is written as a value of its own, so `HasKey` can tell a stored false from a key that
    // was not set.
    PrefsHelper::SetBool("openHint", false);
    EXPECT_TRUE(PrefsHelper::HasKey("openHint"));
    PrefsHelper::DeleteKey("openHint");
    EXPECT_FALSE(PrefsHelper::HasKey("openHint"));
    PrefsHelper::SetInt("Level_unlocked_1", 1);
    EXPECT_TRUE(PrefsHelper::HasKey("Level_unlocked_1"));
    PrefsHelper::DeleteKey("Level_unlocked_1");
    // Asks the file-based store directly, because that is where the helper keeps this key.
    EXPECT_FALSE(h.fileStore().HasKey("Level_unlocked_1"));
}

// The file is deleted before each event, so finding it again proves that this event saved.
TEST(FileStoreSaveListener, OneCopySavesOnEveryApplicationTransition) {
    Harness h({.installContent = false});
    auto file = support::FileStoreFile(h.dataDir());
    auto scene = [](pe::Scene& s) { s.Create("saver").AddComponent<FileStoreSaveListener>(); };
    h.Build("a", scene);
    h.Step();
    // Held so that the check below can tell the surviving first copy from a second one that took
    // its place.
    pe::Ref<FileStoreSaveListener> first = FileStoreSaveListener::instance;
    h.Build("b", scene);  // returning to the scene makes a second copy, which removes itself
    h.Step();
    EXPECT_EQ(FileStoreSaveListener::instance.Get(), first.Get());
    EXPECT_EQ(h.world().FindObjectsOfType<FileStoreSaveListener>().size(), 1u);

    struct Event {
        const char* name;
        std::function<void(pe::HeadlessPlatform&)> inject;
    };
    int n = 0;
    // Lost comes before gained and pause before resume, so each injection is a real change of
    // state.
    for (const Event& e : {Event{"focus lost", [](auto& p) { p.InjectFocus(false); }},
                           Event{"focus gained", [](auto& p) { p.InjectFocus(true); }},
                           Event{"pause", [](auto& p) { p.InjectPause(true); }},
                           Event{"resume", [](auto& p) { p.InjectPause(false); }}}) {
        std::filesystem::remove(file);
        // A new key in each round, `Level_unlocked_0` to `Level_unlocked_3`, gives the store
        // something unsaved.
        h.fileStore().SetInt("Level_unlocked_" + std::to_string(n), 1);
        e.inject(*h.headless());
        h.Step();
        EXPECT_TRUE(std::filesystem::exists(file)) << e.name;
        ++n;
    }
    std::filesystem::remove(file);
    // Nothing has been set since the last save, so quitting must write the file even without a
    // change.
    h.Quit();
    EXPECT_TRUE(std::filesystem::exists(file)) << "quit";
}

// The button logs the first EXIT; the key held for 30 frames adds just one more, so the total is 2
// and not 31.
TEST(QuitApp, BackKeyAndButtonAskForTheExitProcedure) {
    Harness h({.development = true, .installContent = false});
    QuitApp* quit = nullptr;
    h.Build("t", [&](pe::Scene& s) { quit = &s.Create("quit").AddComponent<QuitApp>(); });
    pe::LogCapture log;
    quit->QuitGame();
    EXPECT_EQ(log.Count("EXIT"), 1);
    h.HoldKey(pe::Key::Escape);
    h.Step(30);
    EXPECT_EQ(log.Count("EXIT"), 2) << "once for a press, however long the back key is held";
    EXPECT_FALSE(h.platform().quitRequested()) << "off Android the exit procedure only logs";
}

TEST(ReadPrefsLabel, ShowsTheStoredFloatOnItsFirstFrame) {
    Harness h({.installContent = false});
    h.prefs().SetFloat("AllHeadshot", 12.5f);
    pe::Label* label = nullptr;
    h.Build("t", [&](pe::Scene& s) {
        label = &s.Create("label").AddComponent<pe::Label>();
        // The reader gets its label and key before the first frame, when it copies the stored
        // number into the text.
        auto& r = s.Create("reader").AddComponent<ReadPrefsLabel>();
        r.uiText = label;
        r.playerPrefs = "AllHeadshot";
    });
    h.Step();
    EXPECT_EQ(label->text, "12.5");
}

TEST(Diagnostics, DevelopmentLogOnlyInDevelopmentBuildsAndMouseLock) {
    for (bool dev : {false, true}) {
        Harness h({.development = dev, .installContent = false});
        pe::LogCapture log;
        CDebug::Log("spawned", nullptr);
        pe::Log::Info("plain line");
        EXPECT_EQ(log.Contains("spawned"), dev);
        EXPECT_TRUE(log.Contains("plain line"));

        // The cursor is locked first, or the unlocking checked below could not be seen.
        h.platform().SetCursorLocked(true);
        MouseLock::SetMouseLocked(true);
        EXPECT_TRUE(MouseLock::MouseLocked());
        EXPECT_FALSE(h.platform().cursorLocked()) << "setting the flag unlocks the cursor";
        // The flag belongs to the class and not to the harness, so it is put back for the next
        // round.
        MouseLock::SetMouseLocked(false);
    }
}

}  // namespace
