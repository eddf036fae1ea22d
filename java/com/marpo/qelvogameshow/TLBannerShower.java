package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the banner view: visible between show and hide unless told otherwise. */
public final class TLBannerShower {
    private static boolean visible;

    private TLBannerShower() {}

    public static synchronized void reset() { visible = false; }

    public static synchronized boolean isVisible() {
        Calls.record("TLBannerShower.isVisible");
        return Calls.bool("TLBannerShower.isVisible", visible);
    }

    public static boolean hasInstance() {
        Calls.record("TLBannerShower.hasInstance");
        return Calls.bool("TLBannerShower.hasInstance", true);
    }

    public static synchronized void show() {
        Calls.record("TLBannerShower.show");
        visible = true;
    }

    public static synchronized void hide(boolean flag) {
        Calls.record("TLBannerShower.hide", flag);
        visible = false;
    }

    public static void setPos(boolean flag, int value) { Calls.record("TLBannerShower.setPos", flag, value); }

    public static void setItem(String pkg, String imageURL, String storeURL, int tag, String localImagePath,
                               String name, String button) {
        Calls.record("TLBannerShower.setItem", pkg, imageURL, storeURL, tag, localImagePath, name, button);
    }

    public static native void onClick(String pkg, String imageURL, String storeURL, int tag, String name,
                                      String button);
}
