// The energy counter's rewarded video and the reward panel, against a host that records its calls: hidden
// where no adverts show, two units for a video watched to the end (once), and a line for each way it can
// fail to pay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/host_bridge.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "game/core/platform/sdk.h"
#include "game/core/vn_game_setting.h"
#include "game/energy/energy_controll.h"
#include "tests/support/harness.h"

namespace {

// Plays the rewarded-video exchange from both ends: the menu's buttons send calls to a host that
// writes down each method name, and the tests send the video's result back by hand. PhoneMenu owns
// the record and the adverts flag, and the host holds pointers to both, so a test can clear the
// record or switch adverts off in mid-run. An answer shows its effect over the following frames,
// so the tests step the harness before they look at panels, money or energy.
struct RecordingHost : pe::HostBridge {
    std::vector<std::string>* calls;
    bool* ads;
    RecordingHost(std::vector<std::string>* c, bool* a) : calls(c), ads(a) {}
    bool Call(std::string_view method) override {
        calls->emplace_back(method);
        return true;
    }
    bool Call(std::string_view method, std::string_view) override { return Call(method); }
    std::optional<bool> CallBool(std::string_view method) override {
        calls->emplace_back(method);
        return *ads;
    }
};

// The main menu on a phone whose host shows adverts, with no energy left.
struct PhoneMenu {
    std::vector<std::string> calls;
    bool ads = true;
    // Declared after the record and before the harness, so the platform outlives the harness that
    // uses it and is gone before the two members its host points to.
    pe::HeadlessPlatform platform;
    std::unique_ptr<support::Harness> h;

    explicit PhoneMenu(bool android = true) {
        if (android) {
            platform.SetPlatform(pe::RuntimePlatform::Android);
            platform.SetHostBridge(std::make_unique<RecordingHost>(&calls, &ads));
        }
        h = std::make_unique<support::Harness>(support::HarnessOptions{.platform = &platform});
        h->Step();
        // Both keys are written before the scene loads, so the counter starts from the stored 0
        // units.
        h->prefs().SetInt(EnergyControll::kFirstStartKey, 1);
        h->prefs().SetInt(EnergyControll::kEnergyKey, 0);
        h->world().LoadScene("MainMenu");
        h->Step(3);
    }
    // An object that isn't found counts as not shown, as does one under an inactive parent.
    bool Shown(const char* name) const {
        pe::Object* o = h->Find(name);
        return o && o->activeInHierarchy();
    }
    std::string Text(const char* name) const {
        // A missing object yields its name in brackets, as in "(no RewardAdded)", so a failed
        // comparison says what was absent. One that is found must carry a Label, since its text is
        // read directly.
        pe::Object* o = h->Find(name);
        return o ? o->GetComponent<pe::Label>()->text : "(no " + std::string(name) + ")";
    }
    void Answer(const char* callback) {
        pe::Object* bridge = h->Find(SDK::kObjectName);
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_NE(bridge, nullptr);
        bridge->CallOperation("videocallback", callback);
    }
};

TEST(EnergyVideo, IsHiddenWhereNoAdvertsShow) {
    PhoneMenu desktop(false);
    ASSERT_TRUE(desktop.Shown("EnergyPanel"));
    EXPECT_FALSE(desktop.Shown("EnergyVideoButton"));
    EXPECT_FALSE(desktop.Shown("GoldVideoButton"));
    // rfind from position 0 tests for a prefix, so 09:50 to 09:59 all pass and the few frames
    // already stepped do not matter.
    EXPECT_EQ(desktop.Text("EnergyTimer").rfind("No energy left. Next unit in 09:5", 0), 0u)
        << "at 0 energy the counter says when the next unit comes: " << desktop.Text("EnergyTimer");
}

TEST(EnergyVideo, AWatchedVideoOffersTwoUnitsAndPaysThemOnce) {
    PhoneMenu phone;
    ASSERT_TRUE(phone.Shown("EnergyVideoButton"));
    const int gold = VnGameSetting::Money();
    // Drops what the host was asked during start-up, so the search below can find only a call made
    // by the click.
    phone.calls.clear();
    ASSERT_TRUE(phone.h->Click("EnergyVideoButton"));
    EXPECT_NE(std::find(phone.calls.begin(), phone.calls.end(), "onShowRewardVideo"), phone.calls.end());
    EXPECT_FALSE(phone.Shown("RewardPanel")) << "nothing is offered before the video ends";
    phone.Answer("true");
    // The repeated answer must not add a second offer: the energy ends at 2, not 4.
    phone.Answer("true");
    phone.h->Step(12);
    ASSERT_TRUE(phone.Shown("RewardPanel"));
    EXPECT_TRUE(phone.Shown("EnergyReward"));
    EXPECT_EQ(EnergyControll::energy, 0) << "paid when the player takes it";
    ASSERT_TRUE(phone.h->Click("CollectRewardButton"));
    // The result of this second click is left open, as the button may no longer take it; what
    // counts is the total below.
    phone.h->Click("CollectRewardButton");
    // The line is read after one frame, while the panel is still up; the 30 frames further down
    // give it time to close.
    phone.h->Step(1);
    EXPECT_EQ(phone.Text("RewardAdded"), "Added: +2 Energy") << "the panel says what was added";
    phone.h->Step(30);
    EXPECT_EQ(EnergyControll::energy, 2);
    EXPECT_EQ(phone.h->prefs().GetInt(EnergyControll::kEnergyKey), 2) << "kept at once";
    EXPECT_EQ(VnGameSetting::Money(), gold) << "the bridge's own gold is for its own requests";
    EXPECT_FALSE(phone.Shown("RewardPanel"));
    phone.Answer("true");
    phone.h->Step(12);
    EXPECT_FALSE(phone.Shown("RewardPanel")) << "a late answer offers nothing";
}

TEST(EnergyVideo, SaysWhenNothingWasPaid) {
    PhoneMenu phone;
    ASSERT_TRUE(phone.h->Click("EnergyVideoButton"));
    phone.Answer("false");
    phone.h->Step(12);
    EXPECT_FALSE(phone.Shown("RewardPanel"));
    ASSERT_TRUE(phone.Shown("EnergyVideoStatus"));
    EXPECT_EQ(phone.Text("EnergyVideoStatus"), "Video not finished: nothing was added");
    EXPECT_EQ(EnergyControll::energy, 0);

    // The host stops offering videos: the tap says so, and nothing waits for a video.
    phone.ads = false;
    // Zeroed first, so a nonzero value after the tap could come only from the tap.
    phone.h->prefs().SetInt("guanKa", 0);
    ASSERT_TRUE(phone.h->Click("EnergyVideoButton"));
    EXPECT_EQ(phone.Text("EnergyVideoStatus"), "No video available right now");
    EXPECT_EQ(phone.h->prefs().GetInt("guanKa", 0), 0);
}

TEST(GoldVideo, TheBridgePaysAndTheLineSaysSo) {
    PhoneMenu phone;
    ASSERT_TRUE(phone.Shown("GoldVideoButton"));
    const int gold = VnGameSetting::Money();
    ASSERT_TRUE(phone.h->Click("GoldVideoButton"));
    phone.Answer("true");
    phone.h->Step(12);
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);
    EXPECT_EQ(phone.Text("GoldVideoStatus"), "Added: +500 Gold");
    EXPECT_FALSE(phone.Shown("RewardPanel")) << "the energy's panel is not offered for it";
    EXPECT_EQ(EnergyControll::energy, 0);

    // While one video runs the other button asks for none, so one answer pays one reward.
    ASSERT_TRUE(phone.h->Click("EnergyVideoButton"));
    phone.h->Click("GoldVideoButton");
    phone.Answer("true");
    phone.h->Step(12);
    // Unchanged since the first video: had the answer paid gold again, the sum would be gold + 2 *
    // kVideoReward.
    EXPECT_EQ(VnGameSetting::Money(), gold + SDK::kVideoReward);
    EXPECT_TRUE(phone.Shown("RewardPanel"));
}

}  // namespace
