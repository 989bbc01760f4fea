package hosttest;

import java.util.ArrayList;
import java.util.List;

// Stands for the game's activity: records every call with its arguments, answers isEnableAds as told,
// and finishes a rewarded video by sending "videocallback" back to the game's bridge object.
public final class TestActivity extends android.app.Activity {
    public static final List<String> calls = new ArrayList<>();
    public static boolean adsEnabled = true;
    // What a finished video sends back; null sends nothing.
    public static String videoResult = "true";
    public static String bridgeObject = "SDK";
    public static boolean failBanner = false;
    // The benchmark turns the record off, so that a million calls keep no list.
    public static boolean recording = true;

    private static synchronized void record(String call) {
        if (recording) calls.add(call);
    }

    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public void exitGame() { record("exitGame"); }
    public void preloadedBannerAD() { record("preloadedBannerAD"); }
    public void showIcon() { record("showIcon"); }
    public void showPolice() { record("showPolice"); }
    public void onShowBanner(String position) {
        record("onShowBanner(" + position + ")");
        if (failBanner) throw new IllegalStateException("no banner today");
    }
    public void onCloseBanner() { record("onCloseBanner"); }
    public void onShowInterstitial() { record("onShowInterstitial"); }
    public void onShowRewardVideo() {
        record("onShowRewardVideo");
        if (videoResult != null) TestPlayer.sendMessage(bridgeObject, "videocallback", videoResult);
    }
    public boolean isEnableAds() {
        record("isEnableAds");
        return adsEnabled;
    }
}
