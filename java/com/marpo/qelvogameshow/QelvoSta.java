package com.marpo.qelvogameshow;

/** Stand-in of the kit's statistics class: natives only. */
public final class QelvoSta {
    private QelvoSta() {}

    public static native String getStaAppVersion();
    public static native void start(String appId);
    public static native boolean shouldTrackAD();
    public static native int getAppOpenTimes();
    public static native void setIsPay(boolean pay);
    public static native void onPay(float amount);
    public static native String getToken(int id, int level);
    public static native void onAdShow(String token);
    public static native void onAdClick(String token);
    public static native boolean onShowBanner(String token, boolean isHBanner);
    public static native boolean onBannerLoaded(String token, boolean isHBanner);
    public static native void onBannerFailToLoad(String token, boolean isHBanner);
    public static native void onHideBanner(boolean isHBanner);
    public static native void onShowUI(int id, int level);
    public static native void onClickUI(int id, int level);
    public static native void onAdPresent(int id, int adType, boolean isShow);
    public static native void onAdPresentByToken(String token, int adType, boolean isShow);
    public static native void onPage(String pageId);
    public static native void onConsume(int kind, float amount, int level);
    public static native void onPlayLevel(int level);
    public static native void onLevelEnd(int level, boolean passed);
    public static native void onUserReviews(String content, int star, int level);
    public static native void onFBLogin();
    public static native void onFBLogout();
    public static native void onFBSpread(String version);
    public static native void onFBSendGives();
    public static native void onFBInvites();
}
