package standin;

/** A friend record as the Java side hands it to the friends export. */
public final class FbFriend {
    public final boolean bInstalled;
    public final String uid;
    public final String devices;

    public FbFriend(boolean installed, String uid, String devices) {
        this.bInstalled = installed;
        this.uid = uid;
        this.devices = devices;
    }
}
