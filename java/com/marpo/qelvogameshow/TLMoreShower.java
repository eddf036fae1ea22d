package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the more-games view. */
public final class TLMoreShower {
    private TLMoreShower() {}

    public static void setAppMoreItemsByList(String[] packages, String[] imageURLs, String[] storeURLs,
                                             String[] names, int[] tags) {
        Calls.record("TLMoreShower.setAppMoreItemsByList", packages, imageURLs, storeURLs, names, tags);
    }

    public static void show() { Calls.record("TLMoreShower.show"); }

    public static native boolean shouldDisplay();
    public static native void onDisplay();
    public static native void onClick(String pkg, String imageURL, String storeURL, String name, int tag);
    public static native void onClose();
}
