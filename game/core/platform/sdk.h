#pragma once
// The bridge to the Android side of the application. Off Android every call writes its log line and stops.
#include "engine/core/platform.h"
#include "game/core/state/world_static.h"

class SDK {
  public:
    // The platform that decides whether the Android side exists; installed by the application.
    static void Bind(const pe::Platform* platform) { platform_ = platform; }

    // Asks the Android side to show its exit dialog.
    static void exitGame();
    // Asks the Android side for a rewarded video; it reports back through the video callback.
    static void showRewardVideo();
    // Asks the Android side for an interstitial advert.
    static void showInteractionAD();

  private:
    static bool OnAndroid() { return platform_ && platform_->platform() == pe::RuntimePlatform::Android; }
    static void CallActivity(const char* method);
    static inline WorldStatic<const pe::Platform*> platform_{nullptr};
};
