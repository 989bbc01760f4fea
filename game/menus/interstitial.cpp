/*
 * Passes the request straight to the SDK and keeps no state.
 */
#include "game/menus/interstitial.h"

#include "game/core/platform/sdk.h"

void RequestInterstitial() { SDK::showInteractionAD(); }
