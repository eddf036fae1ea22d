package standin;

/** Stand-in of the game-analytics kit's item use. */
public final class TDCCItem {
    private TDCCItem() {}

    public static void onUse(String item, int count) {
        Calls.record("TDCCItem.onUse", item, count);
    }
}
