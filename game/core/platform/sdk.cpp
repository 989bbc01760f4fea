#include "game/core/platform/sdk.h"

#include "engine/core/log.h"

void SDK::CallActivity(const char* method) {
    // The activity bridge arrives with the Android host; until then there is nothing to call.
    pe::Log::Warning(pe::Fmt("SDK: no Android activity bridge in this build; \"{}\" not sent", method));
}

void SDK::exitGame() {
    pe::Log::DevInfo("EXIT");
    if (!OnAndroid()) return;
    CallActivity("exitGame");
}

void SDK::showRewardVideo() {
    pe::Log::DevInfo("RewardVideo");
    if (!OnAndroid()) return;
    CallActivity("onShowRewardVideo");
}

void SDK::showInteractionAD() {
    pe::Log::DevInfo("showInteractionAD");
    if (!OnAndroid()) return;
    CallActivity("onShowInterstitial");
}
