package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the kit's Java responder: records every event; the questions answer true unless told. */
public final class QelvoGameShowResponder {
    private QelvoGameShowResponder() {}

    public static boolean shouldDisplayInterstitial() {
        Calls.record("QelvoGameShowResponder.shouldDisplayInterstitial");
        return Calls.bool("QelvoGameShowResponder.shouldDisplayInterstitial", true);
    }

    public static boolean shouldDisplayStartInterstitial() {
        Calls.record("QelvoGameShowResponder.shouldDisplayStartInterstitial");
        return Calls.bool("QelvoGameShowResponder.shouldDisplayStartInterstitial", true);
    }

    public static void didCloseInterstitial() { Calls.record("QelvoGameShowResponder.didCloseInterstitial"); }
    public static void didCloseStartInterstitial() { Calls.record("QelvoGameShowResponder.didCloseStartInterstitial"); }
    public static void didCloseStickee() { Calls.record("QelvoGameShowResponder.didCloseStickee"); }
    public static void didCacheAlertData() { Calls.record("QelvoGameShowResponder.didCacheAlertData"); }
    public static void didCloseAlert() { Calls.record("QelvoGameShowResponder.didCloseAlert"); }
    public static void didCloseMore() { Calls.record("QelvoGameShowResponder.didCloseMore"); }
    public static void didDisplayInterstitial(String s) { Calls.record("QelvoGameShowResponder.didDisplayInterstitial", s); }
    public static void didClickInterstitial(String s) { Calls.record("QelvoGameShowResponder.didClickInterstitial", s); }
    public static void didFailedToShowInterstitial(String s) { Calls.record("QelvoGameShowResponder.didFailedToShowInterstitial", s); }
    public static void didDisplayStartInterstitial(String s) { Calls.record("QelvoGameShowResponder.didDisplayStartInterstitial", s); }
    public static void didClickStartInterstitial(String s) { Calls.record("QelvoGameShowResponder.didClickStartInterstitial", s); }
    public static void didDisplayStickee(String s) { Calls.record("QelvoGameShowResponder.didDisplayStickee", s); }
    public static void didClickStickee(String s) { Calls.record("QelvoGameShowResponder.didClickStickee", s); }
    public static void didDisplayAlert(String s) { Calls.record("QelvoGameShowResponder.didDisplayAlert", s); }
    public static void didClickAlert(String s) { Calls.record("QelvoGameShowResponder.didClickAlert", s); }
    public static void didDisplayBanner(String s) { Calls.record("QelvoGameShowResponder.didDisplayBanner", s); }
    public static void didHideBanner(String s) { Calls.record("QelvoGameShowResponder.didHideBanner", s); }
    public static void didClickBanner(String s) { Calls.record("QelvoGameShowResponder.didClickBanner", s); }
    public static void didDisplayNative(String s) { Calls.record("QelvoGameShowResponder.didDisplayNative", s); }
    public static void didHideNative(String s) { Calls.record("QelvoGameShowResponder.didHideNative", s); }
    public static void didClickNative(String s) { Calls.record("QelvoGameShowResponder.didClickNative", s); }
    public static void didDisplayMore(String s) { Calls.record("QelvoGameShowResponder.didDisplayMore", s); }
    public static void didClickMore(String s) { Calls.record("QelvoGameShowResponder.didClickMore", s); }
    public static void didReciveError(String a, String b, String c) { Calls.record("QelvoGameShowResponder.didReciveError", a, b, c); }
    public static void didReciveWebRespondTimeTrack(String a, String b, String c) { Calls.record("QelvoGameShowResponder.didReciveWebRespondTimeTrack", a, b, c); }
}
