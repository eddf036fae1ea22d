package com.marpo.qelvogameshow;

import standin.Calls;

/** Stand-in of the loading indicator. */
public final class TLLoadingUI {
    private TLLoadingUI() {}

    public static void show() { Calls.record("TLLoadingUI.show"); }
    public static void hide() { Calls.record("TLLoadingUI.hide"); }
}
