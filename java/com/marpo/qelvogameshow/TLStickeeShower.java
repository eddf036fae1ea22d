package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the stickee view. */
public final class TLStickeeShower {
    private TLStickeeShower() {}

    public static void setPosition(int position) { Calls.record("TLStickeeShower.setPosition", position); }
    public static void show() { Calls.record("TLStickeeShower.show"); }
    public static void hide() { Calls.record("TLStickeeShower.hide"); }

    public static void setAppStickeeItemByList(String pkg, String imageURL, String storeURL, boolean showClose,
                                               int frames, float speed, String localImagePath, int tag) {
        Calls.record("TLStickeeShower.setAppStickeeItemByList", pkg, imageURL, storeURL, showClose, frames, speed,
                localImagePath, tag);
    }

    public static native void onDisplay(String pkg, String imageURL, String storeURL, boolean showClose, int frames,
                                        float speed, String localImagePath, int tag);
    public static native void onClick(String pkg, String imageURL, String storeURL, boolean showClose, int frames,
                                      float speed, String localImagePath, int tag);
    public static native void onClose(String pkg, String imageURL, String storeURL, boolean showClose, int frames,
                                      float speed, String localImagePath, int tag);
}
