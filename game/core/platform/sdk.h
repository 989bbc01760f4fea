#pragma once
// The bridge to the host side of the application: on a phone, the activity with its advertising SDK. The
// game calls the activity's methods by name; the activity answers a finished rewarded video with the
// message "videocallback" to this component's object ("SDK", kept across scenes). Off the phone there is
// no host: no advert shows, `isAds` is false, and `exitGame` quits through the platform.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "game/core/state/world_static.h"

namespace pe {
class HttpFetch;
}

class RewardVideoEvent : public pe::Signal<bool> {};

class SDK : public pe::Component {
  public:
    // The name the host sends its messages to.
    static constexpr const char* kObjectName = "SDK";
    // Gold paid for a rewarded video watched to the end.
    static constexpr int kVideoReward = 500;

    SDK();
    ~SDK() override;

    // The platform that decides whether a host exists; installed by the application.
    static void Bind(pe::Platform* platform) { platform_ = platform; }

    static inline WorldStatic<pe::Ref<SDK>> sdk{};        // the last bridge component created
    static inline WorldStatic<bool> adsEnabled{true};     // stored only
    static inline WorldStatic<bool> vdieoEnabled{false};  // written into the video callback's log line
    static inline WorldStatic<bool> quendal{true};        // written into the start and page-check lines
    static inline WorldStatic<bool> tiaoyitiao{true};     // the remote switch of the configuration page

    // Where the remote configuration page lives; empty: the page is not read. A setting of the scene.
    std::string configPageUrl;
    // How long the page may take and how large it may be; past either it is not read.
    std::chrono::milliseconds pageTimeLimit{5000};
    std::size_t pageSizeLimit = 16 * 1024;

    // Calls into the host. Each writes its line to the development log first; with no host nothing else
    // happens (exitGame quits instead).
    static void exitGame();
    static void preloadedBannerAD();
    static void showIcon();
    static void showPolice();
    static void showBannerAD(std::string_view position);
    static void closeBannerAD();
    static void showInteractionAD();
    static void showRewardVideo();
    // Whether the host shows adverts; false with no host or when the host's answer failed.
    static bool isAds();
    static bool isVideo(bool isShow) { return isShow; }

    // What a finished video pays: the bridge's own gold, or whatever the screen that asked for it offers
    // (it hears `videoAnswered`). Kept under "guanKa" while the video runs.
    enum class VideoReward : int32_t { BridgeGold = 1, Screen = 2 };

    // Marks a video reward as pending ("guanKa") and asks the host for the video. With no adverts
    // nothing is marked and false comes back, so that no reward waits for a video that never comes.
    static bool RequestRewardVideo(VideoReward reward = VideoReward::BridgeGold);

    // The host's answer to a rewarded video: "true" when it was watched to the end. Pays once per request.
    void videocallback(std::string_view callback);

    // Raised for each answer to a pending request: true once when the video was watched to the end (the
    // request is closed by then), false when it was not (the request stays open, nothing paid).
    static inline WorldStatic<RewardVideoEvent> videoAnswered;

    // Reads the remote configuration page in the background and sets `tiaoyitiao` from it.
    pe::Routine OpenWebUrl();
    // What the page says of the switch: the text inside the innermost "<tiaoyitiao>" ... "</tiaoyitiao>"
    // (or the whole body), "true" or "false"; empty when it says neither or a closing tag is missing.
    static std::optional<bool> ReadSwitch(std::string_view page);

    void OnCreate() override;

  private:
    static bool OnHost();
    static pe::HostBridge* Host();
    // Writes the log line, then calls the host's method when there is a host.
    static void CallHost(const char* logLine, const char* method);
    // Obtains the host's activity (once, when the bridge starts).
    void GetSdk();

    std::unique_ptr<pe::HttpFetch> page_;
    static inline WorldStatic<pe::Platform*> platform_{nullptr};
};
