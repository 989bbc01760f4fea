// The host bridge over JNI, against the JDK's VM started in this process: classes in tests/bridge/java
// stand for the phone's player class and activity. The activity records every call with its arguments,
// answers isEnableAds as told, and finishes a rewarded video by sending "videocallback" back.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "engine/android/jni_host_bridge.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "game/core/coin_labels.h"
#include "game/core/platform/sdk.h"
#include "game/core/vn_game_setting.h"
#include "tests/bridge/host_jvm.h"
#include "tests/support/harness.h"

namespace {

using support::HostJvm;

const pe::JniHostOptions kHost{.playerClass = "hosttest/TestPlayer"};

TEST(JniHostBridge, NeedsThePlayersActivity) {
    HostJvm& jvm = HostJvm::Get();
    jvm.SetActivity(false);
    pe::LogCapture log;
    EXPECT_EQ(pe::JniHostBridge::Open(jvm.vm(), kHost), nullptr);
    EXPECT_TRUE(log.Contains("holds no activity"));
    EXPECT_EQ(pe::JniHostBridge::Open(jvm.vm(), {.playerClass = "hosttest/NoSuchPlayer"}), nullptr);
    EXPECT_EQ(pe::JniHostBridge::Open(jvm.vm(), {.playerClass = "hosttest/TestPlayer",
                                                 .activitySignature = "Ljava/lang/String;"}),
              nullptr);
    jvm.SetActivity(true);
    auto bridge = pe::JniHostBridge::Open(jvm.vm(), kHost);
    ASSERT_NE(bridge, nullptr);
    jvm.TakeCalls();
    EXPECT_FALSE(bridge->Call("noSuchMethod")) << "a method the activity lacks is refused";
    EXPECT_TRUE(log.Contains("no method noSuchMethod()V"));
    EXPECT_TRUE(jvm.TakeCalls().empty());
}

// A game on the phone: the platform says Android and carries the JNI bridge to the test's activity.
struct PhoneGame {
    pe::HeadlessPlatform platform;
    std::unique_ptr<support::Harness> harness;

    PhoneGame() {
        HostJvm& jvm = HostJvm::Get();
        jvm.SetActivity(true);
        jvm.Set("adsEnabled", true);
        jvm.Set("failBanner", false);
        jvm.SetVideoResult("true");
        platform.SetPlatform(pe::RuntimePlatform::Android);
        platform.SetHostBridge(pe::JniHostBridge::Open(jvm.vm(), kHost));
        EXPECT_TRUE(pe::RegisterHostMessageSink(jvm.vm(), "hosttest/TestPlayer", "sendMessage",
                                                &platform.hostMessages()));
        harness = std::make_unique<support::Harness>(support::HarnessOptions{.platform = &platform});
        harness->Step();
        jvm.TakeCalls();
    }
    ~PhoneGame() { pe::ClearHostMessageSink(); }
};

TEST(JniHostBridge, EveryActivityMethodIsCalledByItsName) {
    PhoneGame game;
    HostJvm& jvm = HostJvm::Get();
    SDK::exitGame();
    SDK::preloadedBannerAD();
    SDK::showIcon();
    SDK::showPolice();
    SDK::showBannerAD("bottom");
    SDK::closeBannerAD();
    SDK::showInteractionAD();
    EXPECT_TRUE(SDK::isAds());
    jvm.Set("adsEnabled", false);
    EXPECT_FALSE(SDK::isAds()) << "the answer is read, not assumed";
    EXPECT_EQ(jvm.TakeCalls(),
              (std::vector<std::string>{"exitGame", "preloadedBannerAD", "showIcon", "showPolice",
                                        "onShowBanner(bottom)", "onCloseBanner", "onShowInterstitial",
                                        "isEnableAds", "isEnableAds"}));
    EXPECT_FALSE(game.platform.quitRequested()) << "on the phone the host's dialog decides";
}

TEST(JniHostBridge, AnExceptionInTheActivityIsLoggedAndTheGameGoesOn) {
    PhoneGame game;
    HostJvm& jvm = HostJvm::Get();
    jvm.Set("failBanner", true);
    pe::LogCapture log;
    SDK::showBannerAD("top");
    EXPECT_TRUE(log.Contains("no banner today"));
    SDK::showIcon();
    EXPECT_EQ(jvm.TakeCalls(), (std::vector<std::string>{"onShowBanner(top)", "showIcon"}));
}

TEST(JniHostBridge, AWatchedVideoComesBackToTheBridgeObjectAndPaysOnce) {
    PhoneGame game;
    HostJvm& jvm = HostJvm::Get();
    support::Harness& h = *game.harness;
    int gold = VnGameSetting::Money();

    // The coin label's advert button: the request is marked, the activity shows the video and answers.
    VnCoinLabel& coin = h.world().activeScene().Create("Coins").AddComponent<VnCoinLabel>();
    coin.watchAds();
    EXPECT_EQ(jvm.TakeCalls(), (std::vector<std::string>{"isEnableAds", "onShowRewardVideo"}));
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 1);
    EXPECT_EQ(VnGameSetting::Money(), gold) << "the answer waits for the main thread's next frame";
    h.Step();
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 0);

    // The same answer again, late, and one for a video nobody asked for: nothing more.
    jvm.SendMessage("SDK", "videocallback", "true");
    h.Step();
    jvm.SendMessage("SDK", "videocallback", "true");
    h.Step();
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);

    // A video closed early pays nothing and leaves the request open for the next.
    jvm.SetVideoResult("false");
    EXPECT_TRUE(SDK::RequestRewardVideo());
    h.Step();
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 1);

    // With adverts off nothing is requested.
    jvm.Set("adsEnabled", false);
    h.prefs().SetInt("guanKa", 0);
    EXPECT_FALSE(SDK::RequestRewardVideo());
    EXPECT_EQ(h.prefs().GetInt("guanKa", 0), 0);
}

TEST(JniHostBridge, AMessageFromAnotherThreadWaitsForTheFrame) {
    PhoneGame game;
    HostJvm& jvm = HostJvm::Get();
    support::Harness& h = *game.harness;
    h.prefs().SetInt("guanKa", 1);
    int gold = VnGameSetting::Money();
    jvm.SendMessageFromJavaThread("SDK", "videocallback", "true");
    EXPECT_EQ(VnGameSetting::Money(), gold);
    h.Step();
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);
    pe::LogCapture log;
    jvm.SendMessage("Nobody", "videocallback", "true");
    h.Step();
    EXPECT_TRUE(log.Contains("no such object"));
}

}  // namespace
