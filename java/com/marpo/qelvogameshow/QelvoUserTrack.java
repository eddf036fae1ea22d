package com.marpo.qelvogameshow;

/** Stand-in of the kit's user ad tracker class: natives only. */
public final class QelvoUserTrack {
    private QelvoUserTrack() {}

    public static native void start();
    public static native void traceAd(String countType, String adType, String platform);
    public static native void traceAdEcpm(String adType, String posType, String posId, String platform,
                                          String platformId, int count);
}
