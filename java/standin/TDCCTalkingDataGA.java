package standin;

/** Stand-in of the game-analytics kit's Java entry: records what the native wrapper sends. */
public final class TDCCTalkingDataGA {
    private TDCCTalkingDataGA() {}

    public static void onStart(String appId, String channel) {
        Calls.record("TDCCTalkingDataGA.onStart", appId, channel);
    }

    /** The parameters as "key=value" lines. */
    public static void onEvent(String name, String params) {
        Calls.record("TDCCTalkingDataGA.onEvent", name, params);
    }
}
