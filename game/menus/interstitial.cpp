/*
 * Forwards an advert request straight to SDK::showInteractionAD, keeping no state.
 */
#include "game/menus/interstitial.h"

#include "game/platform/sdk.h"

void RequestInterstitial() { SDK::showInteractionAD(); }
