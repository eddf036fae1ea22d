package android.content;

/** Stand-in of the Android context: only its class loader is used by the kit. */
public class Context {
    private final ClassLoader loader;

    public Context(ClassLoader loader) {
        this.loader = loader;
    }

    public ClassLoader getClassLoader() {
        standin.Calls.record("Context.getClassLoader");
        return loader;
    }
}
