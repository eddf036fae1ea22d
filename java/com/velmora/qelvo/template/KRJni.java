package com.velmora.qelvo.template;

import standin.Calls;

/**
 * Stand-in of the template's Java services. Every static method records its call under
 * "KRJni.method" with its arguments and answers what a test set (false, 0 or "" otherwise).
 * A rewarded or video-only ad "shows" when asked: with an answer set under "KRJni.dismissKind",
 * a Java thread of its own reports the video closed with that kind, as the ad network's
 * callback thread does on a device.
 */
public final class KRJni {
    private KRJni() {}

    private static void dismissLater() {
        if (!Calls.hasAnswer("KRJni.dismissKind")) return;
        final int kind = Calls.integer("KRJni.dismissKind", 1);
        Thread t = new Thread(() -> {
            Calls.record("KRJni.dismissing", kind);
            videoDismiss(kind);
        }, "ad-callback");
        t.start();
        try {
            t.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    public static boolean isRewardedVideoReady() {
        Calls.record("KRJni.isRewardedVideoReady");
        return Calls.bool("KRJni.isRewardedVideoReady", false);
    }

    public static void showRewardedVideo(String a, String b) {
        Calls.record("KRJni.showRewardedVideo", a, b);
        dismissLater();
    }

    public static boolean isVideoOnlyReady() {
        Calls.record("KRJni.isVideoOnlyReady");
        return Calls.bool("KRJni.isVideoOnlyReady", false);
    }

    public static void showVideoOnly(String a) {
        Calls.record("KRJni.showVideoOnly", a);
        dismissLater();
    }

    public static boolean isTapjoyOfferWallHasReward() {
        Calls.record("KRJni.isTapjoyOfferWallHasReward");
        return Calls.bool("KRJni.isTapjoyOfferWallHasReward", false);
    }

    public static void showTapjoyOfferWall() {
        Calls.record("KRJni.showTapjoyOfferWall");
    }

    public static boolean isCBHasMoreGames() {
        Calls.record("KRJni.isCBHasMoreGames");
        return Calls.bool("KRJni.isCBHasMoreGames", false);
    }

    public static void showCBMoreGames() {
        Calls.record("KRJni.showCBMoreGames");
    }

    public static void gotoRateApp() {
        Calls.record("KRJni.gotoRateApp");
    }

    public static void loadAD() {
        Calls.record("KRJni.loadAD");
    }

    public static void removeAD() {
        Calls.record("KRJni.removeAD");
    }

    public static float getAdHeight() {
        Calls.record("KRJni.getAdHeight");
        return Calls.real("KRJni.getAdHeight", 0f);
    }

    public static void gotoCheckingIsFBLike() {
        Calls.record("KRJni.gotoCheckingIsFBLike");
    }

    public static void showAD(boolean a, boolean b, int c) {
        Calls.record("KRJni.showAD", a, b, c);
    }

    public static void setADPosition(boolean a) {
        Calls.record("KRJni.setADPosition", a);
    }

    public static void showMoreApp() {
        Calls.record("KRJni.showMoreApp");
    }

    public static boolean isStickeeReady() {
        Calls.record("KRJni.isStickeeReady");
        return Calls.bool("KRJni.isStickeeReady", false);
    }

    public static void showMCAdStickee(boolean a, int b) {
        Calls.record("KRJni.showMCAdStickee", a, b);
    }

    public static void pauseMCAdStickee() {
        Calls.record("KRJni.pauseMCAdStickee");
    }

    public static void resumeMCAdStickee() {
        Calls.record("KRJni.resumeMCAdStickee");
    }

    public static void loadChartBoost() {
        Calls.record("KRJni.loadChartBoost");
    }

    public static boolean loadChartBoostWithLocation(String a) {
        Calls.record("KRJni.loadChartBoostWithLocation", a);
        return Calls.bool("KRJni.loadChartBoostWithLocation", false);
    }

    public static void startGAIScreenForApp(String a) {
        Calls.record("KRJni.startGAIScreenForApp", a);
    }

    public static void flurryLogEventForApp(String a, boolean b) {
        Calls.record("KRJni.flurryLogEventForApp", a, b);
    }

    public static void flurryEndTimedEventForApp(String a) {
        Calls.record("KRJni.flurryEndTimedEventForApp", a);
    }

    public static void flurryLogEventForCommon(String a) {
        Calls.record("KRJni.flurryLogEventForCommon", a);
    }

    public static void setIsPlayingMiniGame(boolean a) {
        Calls.record("KRJni.setIsPlayingMiniGame", a);
    }

    public static void cacheInterstritial() {
        Calls.record("KRJni.cacheInterstritial");
    }

    public static void showInterstritial(String a) {
        Calls.record("KRJni.showInterstritial", a);
    }

    public static void showInterstritialOnly(String a) {
        Calls.record("KRJni.showInterstritialOnly", a);
    }

    public static void showTJ() {
        Calls.record("KRJni.showTJ");
    }

    public static boolean canShare() {
        Calls.record("KRJni.canShare");
        return Calls.bool("KRJni.canShare", false);
    }

    public static void showPickPhotoWindow() {
        Calls.record("KRJni.showPickPhotoWindow");
    }

    public static void saveToAlbumWithFile(String a) {
        Calls.record("KRJni.saveToAlbumWithFile", a);
    }

    public static void shareByEmailWithFile(String a) {
        Calls.record("KRJni.shareByEmailWithFile", a);
    }

    public static void shareByTwitterWithFile(String a) {
        Calls.record("KRJni.shareByTwitterWithFile", a);
    }

    public static void shareByFacebookWithFile(String a) {
        Calls.record("KRJni.shareByFacebookWithFile", a);
    }

    public static void showExitConfirmDlg() {
        Calls.record("KRJni.showExitConfirmDlg");
    }

    public static void showLoadingIndicator() {
        Calls.record("KRJni.showLoadingIndicator");
    }

    public static void hideLoadingIndicator() {
        Calls.record("KRJni.hideLoadingIndicator");
    }

    public static void showBanner(float a, boolean b, boolean c, int d, String e, String f) {
        Calls.record("KRJni.showBanner", a, b, c, d, e, f);
    }

    public static boolean hasChartboostOnly() {
        Calls.record("KRJni.hasChartboostOnly");
        return Calls.bool("KRJni.hasChartboostOnly", false);
    }

    public static void showChartboostOnly(String a) {
        Calls.record("KRJni.showChartboostOnly", a);
    }

    public static boolean hasADMobInterstitialOnly() {
        Calls.record("KRJni.hasADMobInterstitialOnly");
        return Calls.bool("KRJni.hasADMobInterstitialOnly", false);
    }

    public static void showADMobInterstitialOnly(String a) {
        Calls.record("KRJni.showADMobInterstitialOnly", a);
    }

    public static boolean hasQelvoInterstitialOnly() {
        Calls.record("KRJni.hasQelvoInterstitialOnly");
        return Calls.bool("KRJni.hasQelvoInterstitialOnly", false);
    }

    public static void showQelvoInterstitialOnly() {
        Calls.record("KRJni.showQelvoInterstitialOnly");
    }

    public static void willShowInterstitlal() {
        Calls.record("KRJni.willShowInterstitlal");
    }

    public static void tapjoyActionComplete() {
        Calls.record("KRJni.tapjoyActionComplete");
    }

    public static boolean isSessionOpenFB() {
        Calls.record("KRJni.isSessionOpenFB");
        return Calls.bool("KRJni.isSessionOpenFB", false);
    }

    public static void logoutFB() {
        Calls.record("KRJni.logoutFB");
    }

    public static void loginFB() {
        Calls.record("KRJni.loginFB");
    }

    public static void getFriendsFB() {
        Calls.record("KRJni.getFriendsFB");
    }

    public static void shareScoreFB(int a) {
        Calls.record("KRJni.shareScoreFB", a);
    }

    public static void sharePictureFB(String a, String b) {
        Calls.record("KRJni.sharePictureFB", a, b);
    }

    public static void shareAppLinkFB(String a, String b) {
        Calls.record("KRJni.shareAppLinkFB", a, b);
    }

    public static void sendRequestFB(String a, String b, String c, String d, String e) {
        Calls.record("KRJni.sendRequestFB", a, b, c, d, e);
    }

    public static void shareResultToFB(String a) {
        Calls.record("KRJni.shareResultToFB", a);
    }

    public static void sendFBFeedDialog() {
        Calls.record("KRJni.sendFBFeedDialog");
    }

    public static void askForHelpToFB(String a) {
        Calls.record("KRJni.askForHelpToFB", a);
    }

    public static void shareResultToInstagram(String a) {
        Calls.record("KRJni.shareResultToInstagram", a);
    }

    public static void askForHelpToInstagram(String a) {
        Calls.record("KRJni.askForHelpToInstagram", a);
    }

    public static void shareResultToTwitter(String a) {
        Calls.record("KRJni.shareResultToTwitter", a);
    }

    public static void askForHelpToTwitter(String a) {
        Calls.record("KRJni.askForHelpToTwitter", a);
    }

    public static String getCountryCode() {
        Calls.record("KRJni.getCountryCode");
        return Calls.text("KRJni.getCountryCode", "");
    }

    public static String getLanguageCode() {
        Calls.record("KRJni.getLanguageCode");
        return Calls.text("KRJni.getLanguageCode", "");
    }

    public static String getDeviceID() {
        Calls.record("KRJni.getDeviceID");
        return Calls.text("KRJni.getDeviceID", "");
    }

    public static String getTalkingDataDeviceID() {
        Calls.record("KRJni.getTalkingDataDeviceID");
        return Calls.text("KRJni.getTalkingDataDeviceID", "");
    }

    public static String getDeviceName() {
        Calls.record("KRJni.getDeviceName");
        return Calls.text("KRJni.getDeviceName", "");
    }

    public static String getDeviceMac() {
        Calls.record("KRJni.getDeviceMac");
        return Calls.text("KRJni.getDeviceMac", "");
    }

    public static String getAppID() {
        Calls.record("KRJni.getAppID");
        return Calls.text("KRJni.getAppID", "");
    }

    public static String getAppVersion() {
        Calls.record("KRJni.getAppVersion");
        return Calls.text("KRJni.getAppVersion", "");
    }

    public static void openURL(String a) {
        Calls.record("KRJni.openURL", a);
    }

    public static void setBonusNotification(String a, String b, int c) {
        Calls.record("KRJni.setBonusNotification", a, b, c);
    }

    public static void setOpenAppNotification(String a, String b, int c) {
        Calls.record("KRJni.setOpenAppNotification", a, b, c);
    }

    public static void setLocalNotification(String a, String b, int c) {
        Calls.record("KRJni.setLocalNotification", a, b, c);
    }

    public static void cancelLocalNotification(int a) {
        Calls.record("KRJni.cancelLocalNotification", a);
    }

    public static long boundsOfTexts(String a, String b, float c, int d, int e) {
        Calls.record("KRJni.boundsOfTexts", a, b, c, d, e);
        return ((Number) Calls.get("KRJni.boundsOfTexts", (Object) 0L)).longValue();
    }

    public static void open4488qUrl() {
        Calls.record("KRJni.open4488qUrl");
    }

    public static boolean openOtherAppUrl(String a, String b) {
        Calls.record("KRJni.openOtherAppUrl", a, b);
        return Calls.bool("KRJni.openOtherAppUrl", false);
    }

    public static void jumpBackToFirstApp(String a, String b) {
        Calls.record("KRJni.jumpBackToFirstApp", a, b);
    }

    public static boolean didAddToScreen() {
        Calls.record("KRJni.didAddToScreen");
        return Calls.bool("KRJni.didAddToScreen", false);
    }

    public static void showPrivacyPolicy() {
        Calls.record("KRJni.showPrivacyPolicy");
    }

    public static void addToScreen() {
        Calls.record("KRJni.addToScreen");
    }

    public static int getZonePassTime() {
        Calls.record("KRJni.getZonePassTime");
        return Calls.integer("KRJni.getZonePassTime", 0);
    }

    public static void setNotificationNew(String a, String b, int c, int d) {
        Calls.record("KRJni.setNotificationNew", a, b, c, d);
    }

    public static void cancelAllNotificationNew(int a) {
        Calls.record("KRJni.cancelAllNotificationNew", a);
    }

    public static boolean isFriendGamesHasAd() {
        Calls.record("KRJni.isFriendGamesHasAd");
        return Calls.bool("KRJni.isFriendGamesHasAd", false);
    }

    public static int getCurrentFriendGamesType() {
        Calls.record("KRJni.getCurrentFriendGamesType");
        return Calls.integer("KRJni.getCurrentFriendGamesType", 0);
    }

    public static void openFriendGamesAdType(int a) {
        Calls.record("KRJni.openFriendGamesAdType", a);
    }

    public static void sendRatingEmail() {
        Calls.record("KRJni.sendRatingEmail");
    }

    public static void shareImage(String a) {
        Calls.record("KRJni.shareImage", a);
    }

    public static String getAppName() {
        Calls.record("KRJni.getAppName");
        return Calls.text("KRJni.getAppName", "");
    }

    public static String getAppPackage() {
        Calls.record("KRJni.getAppPackage");
        return Calls.text("KRJni.getAppPackage", "");
    }

    public static boolean isCBHasInterstitial() {
        Calls.record("KRJni.isCBHasInterstitial");
        return Calls.bool("KRJni.isCBHasInterstitial", false);
    }

    public static boolean isSupportChargingBoost() {
        Calls.record("KRJni.isSupportChargingBoost");
        return Calls.bool("KRJni.isSupportChargingBoost", false);
    }

    public static boolean isChargingBoostOpen() {
        Calls.record("KRJni.isChargingBoostOpen");
        return Calls.bool("KRJni.isChargingBoostOpen", false);
    }

    public static void showChargingBoostAlert() {
        Calls.record("KRJni.showChargingBoostAlert");
    }

    public static void openChargingBoostDirectly() {
        Calls.record("KRJni.openChargingBoostDirectly");
    }

    public static boolean isAppInstalled(String a) {
        Calls.record("KRJni.isAppInstalled", a);
        return Calls.bool("KRJni.isAppInstalled", false);
    }

    public static void setWillPausingAllAdsOnNativeShow() {
        Calls.record("KRJni.setWillPausingAllAdsOnNativeShow");
    }

    public static boolean hasNativeAD() {
        Calls.record("KRJni.hasNativeAD");
        return Calls.bool("KRJni.hasNativeAD", false);
    }

    public static void showNativeAD(String a, float b, float c, float d, float e, String f) {
        Calls.record("KRJni.showNativeAD", a, b, c, d, e, f);
    }

    public static void hideNativeAD() {
        Calls.record("KRJni.hideNativeAD");
    }

    public static void pauseNativeAD() {
        Calls.record("KRJni.pauseNativeAD");
    }

    public static void resumeNativeAD() {
        Calls.record("KRJni.resumeNativeAD");
    }

    public static void setInnerNativeTokens(String a, String b) {
        Calls.record("KRJni.setInnerNativeTokens", a, b);
    }

    public static void willShowADToGetBonus() {
        Calls.record("KRJni.willShowADToGetBonus");
    }

    public static boolean isClickBackToStart() {
        Calls.record("KRJni.isClickBackToStart");
        return Calls.bool("KRJni.isClickBackToStart", false);
    }

    // What the Java side reports back.
    public static native void videoDismiss(int kind);
    public static native void receivedRewardFromBee7(int amount);
    public static native void didCloseRewardFromBee7(int amount);
    public static native void nativeAddTapjoyCurrency(int amount);
    public static native void nativeSetLinkerFromParam(String link);
    public static native void nativePhotoIsPickedWithData(String data);
    public static native void nativeDidReceiveRemoteNotification(String content, String key);
    public static native void nativeDidRegisterForRemoteNotificationsWithDeviceToken(String token);
    public static native void nativeDidReceiveFacebookRequestData(String data);
    public static native void nativeFbShareScoreDidFinish();
    public static native void nativeFbShareScoreDidFailed();
    public static native void nativeFbSharePictureDidFailed();
    public static native void nativeFbSharePictureDidFinish();
    public static native void nativeFbShareAppLinkDidFailed();
    public static native void nativeFbShareAppLinkDidFinish();
    public static native void nativeFbGetFriendsDidFailed(String error);
    public static native void nativeFbGetFriendsDidFinish(Object[] friends);
    public static native void nativeFbSendRequstDidFinish(String result);
    public static native void nativeFbSendRequstDidFailed(String error);
    public static native void nativeFbLoginDidFailed(String error);
    public static native void nativeFbLoginDidFinish(String a, String b, String c, String d, String e, long f);
}
