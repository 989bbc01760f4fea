#pragma once
// Asks the platform bridge for an interstitial advert (the in-game menu does on pause, win and loss).
void RequestInterstitial();
