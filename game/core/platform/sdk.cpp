#include "game/core/platform/sdk.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/net/http_fetch.h"
#include "game/core/money_transaction.h"
#include "game/core/vn_game_setting.h"

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

SDK::SDK() {
    ExposeOperation("videocallback", [this](std::string_view argument) { videocallback(argument); });
}

SDK::~SDK() = default;

bool SDK::OnHost() {
    pe::Platform* p = platform_;
    return p && p->platform() == pe::RuntimePlatform::Android;
}

pe::HostBridge* SDK::Host() {
    pe::Platform* p = platform_;
    return OnHost() ? p->hostBridge() : nullptr;
}

void SDK::OnCreate() {
    world().KeepAcrossScenes(object());
    sdk = pe::Ref<SDK>(this);
    GetSdk();
    pe::Log::DevInfo(TrueFalse(quendal));
    if (!configPageUrl.empty()) StartRoutine(OpenWebUrl());
}

void SDK::GetSdk() {
    // The host's activity is looked up when the platform makes its bridge; here it is only checked.
    if (OnHost() && !Host()) pe::Log::Error("SDK: the host's activity could not be reached; adverts are off");
}

void SDK::CallHost(const char* logLine, const char* method) {
    pe::Log::DevInfo(logLine);
    if (pe::HostBridge* host = Host()) host->Call(method);
}

void SDK::exitGame() {
    pe::Log::DevInfo("EXIT");
    if (pe::HostBridge* host = Host()) {
        host->Call("exitGame");
        return;
    }
    // No host to show an exit dialog: the caller has asked the player already, and the game ends.
    if (pe::Platform* p = platform_) p->Quit();
}

void SDK::preloadedBannerAD() {
    if (pe::HostBridge* host = Host()) host->Call("preloadedBannerAD");
}
void SDK::showIcon() { CallHost("showIcon", "showIcon"); }
void SDK::showPolice() { CallHost("showPolice", "showPolice"); }
void SDK::closeBannerAD() { CallHost("close", "onCloseBanner"); }
void SDK::showInteractionAD() { CallHost("showInteractionAD", "onShowInterstitial"); }
void SDK::showRewardVideo() { CallHost("RewardVideo", "onShowRewardVideo"); }

void SDK::showBannerAD(std::string_view position) {
    pe::Log::DevInfo("showBannerADpos");
    if (pe::HostBridge* host = Host()) host->Call("onShowBanner", position);
}

bool SDK::isAds() {
    pe::HostBridge* host = Host();
    return host && host->CallBool("isEnableAds").value_or(false);
}

bool SDK::RequestRewardVideo(VideoReward reward) {
    if (!isAds()) return false;
    pe::Prefs::Main().SetInt("guanKa", static_cast<int32_t>(reward));
    showRewardVideo();
    return true;
}

void SDK::videocallback(std::string_view callback) {
    pe::Log::DevInfo("videocallback");
    pe::Log::DevInfo(pe::Fmt("callback:{}", callback));
    pe::Log::DevInfo(pe::Fmt("vdieoshowend{}", TrueFalse(vdieoEnabled)));
    const int32_t pending = pe::Prefs::Main().GetInt("guanKa", 0);
    if (pending != static_cast<int32_t>(VideoReward::BridgeGold) &&
        pending != static_cast<int32_t>(VideoReward::Screen))
        return;  // nothing was asked for: nothing to pay or to say
    if (callback != "true") {
        videoAnswered->Raise(false);
        return;
    }
    // The request is read, cleared and (for the bridge's own gold) paid in one store transaction: a second
    // "true" for the same video, a late one, or one nobody asked for pays nothing, and a crash leaves
    // either both writes or neither.
    const int32_t gold = pending == static_cast<int32_t>(VideoReward::BridgeGold) ? kVideoReward : 0;
    const bool cleared = ChangeMoneyWith(gold, [pending] {
        if (pe::Prefs::Main().GetInt("guanKa", 0) != pending) return false;
        pe::Prefs::Main().SetInt("guanKa", 0);
        return true;
    });
    if (cleared) videoAnswered->Raise(true);
}

std::optional<bool> SDK::ReadSwitch(std::string_view text) {
    static constexpr std::string_view kOpen = "<tiaoyitiao>", kClose = "</tiaoyitiao>";
    while (true) {
        auto open = text.find(kOpen);
        if (open == std::string_view::npos) break;
        auto close = text.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) return std::nullopt;
        text = text.substr(open + kOpen.size(), close - open - kOpen.size());
    }
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

namespace {
// A page that is not text (a NUL or a byte no UTF-8 text has) is not read.
bool LooksLikeText(std::string_view s) {
    for (unsigned char c : s)
        if (c == 0 || c == 0xC0 || c == 0xC1 || c >= 0xF5) return false;
    return true;
}
}  // namespace

pe::Routine SDK::OpenWebUrl() {
    page_ = std::make_unique<pe::HttpFetch>(
        configPageUrl, pe::HttpFetchOptions{.timeLimit = pageTimeLimit, .sizeLimit = pageSizeLimit});
    pe::HttpFetch* page = page_.get();
    co_await pe::WaitUntil([page] { return page->done(); });
    const pe::HttpResult& r = page->result();
    if (!r.ok) {
        pe::Log::Warning(pe::Fmt("remote settings: {} ({}); the switch stays {}", configPageUrl, r.error,
                                 TrueFalse(tiaoyitiao)));
    } else if (!LooksLikeText(r.body)) {
        pe::Log::Warning(pe::Fmt("remote settings: {} is not text; the switch stays {}", configPageUrl,
                                 TrueFalse(tiaoyitiao)));
    } else if (auto value = ReadSwitch(r.body)) {
        tiaoyitiao = *value;
        pe::Log::DevInfo(pe::Fmt("remote settings: the switch is {}", TrueFalse(*value)));
    } else {
        pe::Log::Warning(pe::Fmt("remote settings: {} says nothing of the switch; it stays {}", configPageUrl,
                                 TrueFalse(tiaoyitiao)));
    }
    pe::Log::DevInfo(TrueFalse(quendal));
    page_.reset();
}
