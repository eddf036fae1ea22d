package standin;

/** Loads the native library for the stand-ins, so their natives bind to it. */
public final class Loader {
    private Loader() {}

    public static void load(String path) {
        System.load(path);
    }
}
