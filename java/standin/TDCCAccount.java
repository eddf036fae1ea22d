package standin;

/** Stand-in of the game-analytics kit's account: an account exists unless a test says no. */
public final class TDCCAccount {
    private TDCCAccount() {}

    public static boolean setAccount(String id) {
        Calls.record("TDCCAccount.setAccount", id);
        return Calls.bool("TDCCAccount.setAccount", true);
    }

    public static void setLevel(int level) {
        Calls.record("TDCCAccount.setLevel", level);
    }

    public static void setGameServer(String server) {
        Calls.record("TDCCAccount.setGameServer", server);
    }
}
