package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the interstitial view. */
public final class TLScreenShower {
    private TLScreenShower() {}

    public static void setAppScreenItemByList(String pkg, String imageURL, String storeURL, int frame,
                                              String localImagePath, int tag, float startDelay) {
        Calls.record("TLScreenShower.setAppScreenItemByList", pkg, imageURL, storeURL, frame, localImagePath, tag,
                startDelay);
    }

    public static void doShow() { Calls.record("TLScreenShower.doShow"); }

    public static native boolean shouldDisplay(String pkg, String imageURL, String storeURL, int frame,
                                               String localImagePath, int tag, float startDelay);
    public static native void onDisplay(String pkg, String imageURL, String storeURL, int frame,
                                        String localImagePath, int tag, float startDelay);
    public static native void onClick(String pkg, String imageURL, String storeURL, int frame,
                                      String localImagePath, int tag, float startDelay);
    public static native void onClose(String pkg, String imageURL, String storeURL, int frame,
                                      String localImagePath, int tag, float startDelay);
}
