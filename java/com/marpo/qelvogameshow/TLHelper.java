package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the kit's Java helper: device answers, store pages, localized texts. */
public final class TLHelper {
    private TLHelper() {}

    private static String text(String method, String dflt, Object... args) {
        Calls.record("TLHelper." + method, args);
        return Calls.text("TLHelper." + method, dflt);
    }

    public static String getLocalizedString(String key) { return text("getLocalizedString", key, key); }
    public static String getDeviceId() { return text("getDeviceId", "java-device-id"); }
    public static String getPackageName() { return text("getPackageName", "com.example.camp"); }
    public static String getAppVersion() { return text("getAppVersion", "2.5.1"); }
    public static String getCountry() { return text("getCountry", "US"); }
    public static String getLanguage() { return text("getLanguage", "en"); }
    public static String getWritablePath() { return text("getWritablePath", ""); }

    public static boolean getNetworkIsAvailable() {
        Calls.record("TLHelper.getNetworkIsAvailable");
        return Calls.bool("TLHelper.getNetworkIsAvailable", true);
    }

    public static boolean getAppIsInstalled(String pkg) {
        Calls.record("TLHelper.getAppIsInstalled", pkg);
        return Calls.bool("TLHelper.getAppIsInstalled", false);
    }

    public static int getDeviceWidth() {
        Calls.record("TLHelper.getDeviceWidth");
        return Calls.integer("TLHelper.getDeviceWidth", 720);
    }

    public static int getDeviceHeight() {
        Calls.record("TLHelper.getDeviceHeight");
        return Calls.integer("TLHelper.getDeviceHeight", 1280);
    }

    public static void openStoreURL(String first, String second) {
        Calls.record("TLHelper.openStoreURL", first, second);
    }

    public static native void setDeviceId(String id);
}
