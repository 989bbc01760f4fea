// The host bridge on the desktop (no host: no adverts, the exit quits) and the pieces that need no host:
// the remote settings page, the banner's layout, the no-connection panel and the macOS label.
#include "game/core/platform/sdk.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/platform/banner_setup.h"
#include "game/core/platform/host_panels.h"
#include "game/core/vn_game_setting.h"
#include "tests/support/harness.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace std::chrono_literals;

// Without a host, a reward request must be refused without setting `guanKa`, the stored mark of an
// open request. If the mark stayed at 1, a later callback would be paid for a video that was not
// shown.
TEST(Sdk, OnTheDesktopNoAdvertShowsAndExitQuits) {
    support::Harness h;
    h.Step();
    EXPECT_FALSE(SDK::isAds());
    int gold = VnGameSetting::Money();
    EXPECT_FALSE(SDK::RequestRewardVideo()) << "no video to ask for";
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 0) << "so no reward waits for one";
    // A callback that comes anyway (no request pending) pays nothing.
    pe::Object* bridge = h.world().Find(SDK::kObjectName);
    ASSERT_NE(bridge, nullptr) << "the content places the bridge's object";
    bridge->CallOperation("videocallback", "true");
    EXPECT_EQ(VnGameSetting::Money(), gold);

    SDK::showInteractionAD();
    SDK::showBannerAD("bottom");
    // Checked before `exitGame` so that the quit seen afterwards can only come from that call and
    // not from the advert calls above.
    EXPECT_FALSE(h.world().platform().quitRequested());
    SDK::exitGame();
    EXPECT_TRUE(h.world().platform().quitRequested()) << "no host dialog: the game ends through the platform";
}

// The stored mark makes the payment single: "true" pays and puts `guanKa` back to 0, so the second
// "true" finds no open request. "false" changes neither the gold nor the mark.
TEST(Sdk, TheVideoCallbackPaysOncePerRequest) {
    support::Harness h;
    h.Step();
    pe::Object* bridge = h.world().Find(SDK::kObjectName);
    ASSERT_NE(bridge, nullptr);
    int gold = VnGameSetting::Money();
    h.prefs().SetInt("guanKa", 1);  // as a request on the phone leaves it
    bridge->CallOperation("videocallback", "false");
    EXPECT_EQ(VnGameSetting::Money(), gold) << "a video not watched to the end pays nothing";
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 1) << "and leaves the request open";
    bridge->CallOperation("videocallback", "true");
    bridge->CallOperation("videocallback", "true");
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward) << "two answers to one request pay once";
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 0);
}

// A page is either the bare word or has the word directly between one pair of tags. Nested tags,
// spaces around the word, a missing closing tag and an empty page all give no value, which differs
// from false: the caller must then leave the switch alone.
TEST(Sdk, ReadsTheSwitchBetweenItsTags) {
    struct Case {
        const char* page;
        std::optional<bool> value;
    } cases[] = {
        {"false", false},
        {"true", true},
        {"<html><body><tiaoyitiao>false</tiaoyitiao></body></html>", false},
        {"<tiaoyitiao>x<tiaoyitiao>true</tiaoyitiao>y</tiaoyitiao>", std::nullopt},  // inner tag unclosed
        {"<tiaoyitiao><tiaoyitiao>true</tiaoyitiao></tiaoyitiao>", std::nullopt},
        {"<tiaoyitiao>true", std::nullopt},
        {"<html>nothing to say</html>", std::nullopt},
        {"<tiaoyitiao> true </tiaoyitiao>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(SDK::ReadSwitch(c.page), c.value);
    }
}

// The page is read in the background: frames run while it downloads, and only a page that says "true"
// or "false" changes the switch; anything else leaves it as it was with one log line.
TEST(Sdk, TheRemotePageSetsTheSwitchOnlyWhenItSaysSo) {
    // Every page that carries a switch value says false while the switch starts as true, so a
    // switch that is still true afterwards proves the page was ignored.
    support::LocalHttpServer server;
    server.Serve("/good", {200, "<html><tiaoyitiao>false</tiaoyitiao></html>", {}});
    server.Serve("/failed", {500, "<tiaoyitiao>false</tiaoyitiao>", {}});
    // The answer comes after 8 seconds, far beyond the 300 ms limit set on the reader below.
    server.Serve("/slow", {200, "<tiaoyitiao>false</tiaoyitiao>", 8000ms});
    // The tags come first and are well formed, so only the 204800 spaces after them can be the
    // reason for refusing this page.
    server.Serve("/huge", {200, "<tiaoyitiao>false</tiaoyitiao>" + std::string(200 * 1024, ' '), {}});
    // The length is given because the text holds a zero byte, where a plain C string would end: 30
    // characters of tags and word plus 3 raw bytes make 33.
    server.Serve("/binary", {200, std::string("<tiaoyitiao>false</tiaoyitiao>\0\xff\x01", 33), {}});
    server.Serve("/markerless", {200, "<html>welcome</html>", {}});
    struct Case {
        const char* path;
        bool after;
    } cases[] = {{"/good", false}, {"/failed", true}, {"/slow", true},
                 {"/huge", true},  {"/binary", true}, {"/markerless", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        support::Harness h;
        h.Step();
        pe::Object& o = h.world().activeScene().Create("PageReader");
        SDK& sdk = o.AddComponent<SDK>();
        // The address and the limit are set before the routine starts, so that it reads the local
        // server with the short limit.
        sdk.configPageUrl = server.Url(c.path);
        sdk.pageTimeLimit = 300ms;
        // A switch that is already false would end the wait below at once and prove nothing.
        ASSERT_TRUE(SDK::tiaoyitiao.get());
        pe::LogCapture log;
        sdk.StartRoutine(sdk.OpenWebUrl());
        int frames = 0;
        // A page that is accepted turns the switch off and a refused one writes a log line, so
        // either sign ends the wait.
        bool settled = h.StepUntil(
            [&] {
                ++frames;
                // The download runs in real time, so each check sleeps a little to let it get on.
                std::this_thread::sleep_for(1ms);
                return log.Contains("remote settings") || !SDK::tiaoyitiao.get();
            },
            5000);
        ASSERT_TRUE(settled);
        EXPECT_GT(frames, 1) << "the frames went on while the page downloaded";
        EXPECT_EQ(SDK::tiaoyitiao.get(), c.after);
        if (c.after) {
            EXPECT_EQ(log.Count("remote settings"), 1) << "one line for a page that changes nothing";
        }
    }
}

TEST(BannerSetup, TheBannerTakesASixthOfTheInterface) {
    // Both results fit 0.16 of the narrower side, 172.8 pixels of 1080, scaled from screen height
    // to interface height: times 720/1080 is 115.2, times 720/1920 is 64.8, and the fraction is
    // dropped. A screen height of 0 gives 0.
    EXPECT_EQ(BannerSetup::BannerHeight(720, 1920, 1080), 115);
    EXPECT_EQ(BannerSetup::BannerHeight(720, 1080, 1920), 64);  // portrait: the narrower side counts
    EXPECT_EQ(BannerSetup::BannerHeight(720, 800, 0), 0);
}

TEST(HostPanels, TheNoConnectionPanelListensOnlyWhileItLives) {
    support::Harness h;
    h.Step();
    pe::Object* root = h.world().Find("NoConnection");
    ASSERT_NE(root, nullptr) << "the content places the panel";
    pe::Object* panel = root->FindChild("NoConnectPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    NoConnectPanel::noconectevent->Raise(true);
    EXPECT_TRUE(panel->activeSelf());
    NoConnectPanel::noconectevent->Raise(false);
    EXPECT_FALSE(panel->activeSelf());

    // A panel of a scene that is gone hears nothing more.
    pe::Object& other = h.world().activeScene().Create("Other");
    pe::Object& shown = h.world().activeScene().Create("Shown", &other);
    shown.SetActive(false);
    // The listener sits on `other`, which is active, and not on the hidden object it has to show.
    other.AddComponent<NoConnectPanel>().noConnectPanel = pe::Ref<pe::Object>(shown);
    h.Step();
    // Two listeners: the panel that came with the content and the one just added.
    EXPECT_EQ(NoConnectPanel::noconectevent->Count(), 2);
    h.world().Destroy(other);
    // The count is read a frame after `Destroy`, when the component has taken its listener off the
    // event. A listener left behind would be called by the next `Raise` for an object that no
    // longer exists.
    h.Step();
    EXPECT_EQ(NoConnectPanel::noconectevent->Count(), 1);
    NoConnectPanel::noconectevent->Raise(true);
    EXPECT_TRUE(panel->activeSelf());
}

TEST(HostPanels, TheMacLabelRemovesItselfElsewhere) {
    support::Harness h;
    h.Step();
    // Null is the pass here: after the first frame no such component is left in the world.
    EXPECT_EQ(h.world().FindObjectOfType<OSXHandler>(), nullptr);
}

}  // namespace
