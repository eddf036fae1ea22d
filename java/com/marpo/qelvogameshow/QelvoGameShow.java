package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the kit's Java facade: its natives, and the start-interstitial completion. */
public final class QelvoGameShow {
    private QelvoGameShow() {}

    public static void showStartInterstitialFinishedCallback() {
        Calls.record("QelvoGameShow.showStartInterstitialFinishedCallback");
    }

    public static native void nativeMainLoop();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeSetContext(android.content.Context context, android.content.res.AssetManager assets);
    public static native boolean start();
    public static native boolean willShowInterstitlal();
    public static native void cacheInterstitial();
    public static native boolean hasInterstitial();
    public static native void showInterstitial(String location);
    public static native boolean isInterstitialCheckEnable();
    public static native int getInterstitialDownloadMode();
    public static native boolean isInterstitialEnable();
    public static native void setInterstitialEnable(boolean enable);
    public static native boolean isStartInterstitialShowed();
    public static native void enableStartInterstitialFirstStart();
    public static native void showStartInterstitial(String location);
    public static native void cacheStickee();
    public static native void showStickeeNative(int position, String location);
    public static native void hideStickee();
    public static native boolean getStickeeIsShowing();
    public static native void pauseStickee();
    public static native void resumeStickee();
    public static native void cacheAlert();
    public static native boolean hasAlert();
    public static native int getQelvoAlertDataTag();
    public static native String getQelvoAlertDataPackage();
    public static native String getQelvoAlertDataImageURL();
    public static native String getQelvoAlertDataStoreURL();
    public static native String getQelvoAlertDataName();
    public static native String getQelvoAlertDataDescription();
    public static native void setAlertIsPresented(String location, boolean counts);
    public static native void setAlertIsClicked();
    public static native void cacheBanner();
    public static native void showBanner(String location);
    public static native void hideBanner(boolean flag);
    public static native void setBannerPos(boolean flag, int value);
    public static native void setBannerIsClicked();
    public static native void cacheNative();
    public static native boolean hasNative();
    public static native String getNativeItem();
    public static native void setNativeIsPresented(int tag, String pkg, String storeURL, String token);
    public static native void setNativeIsClicked(int tag, String pkg, String storeURL, String token);
    public static native void cacheMore();
    public static native boolean hasMore();
    public static native void showMore(String location);
    public static native void cacheAppConfig();
}
