package com.velmora.qelvo.template;

/** Stand-in of the template's offer-wall service. */
public final class PubShareService {
    private PubShareService() {}

    public static native void changeTotalMoney(int amount);
}
