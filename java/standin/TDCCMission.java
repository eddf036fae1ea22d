package standin;

/** Stand-in of the game-analytics kit's missions. */
public final class TDCCMission {
    private TDCCMission() {}

    public static void onBegin(String name) {
        Calls.record("TDCCMission.onBegin", name);
    }

    public static void onCompleted(String name) {
        Calls.record("TDCCMission.onCompleted", name);
    }

    public static void onFailed(String name, String reason) {
        Calls.record("TDCCMission.onFailed", name, reason);
    }
}
