package standin;

import android.content.Context;

/** Contexts for the context export. */
public final class Contexts {
    private Contexts() {}

    /** A context whose class loader finds the kit's classes. */
    public static Context app() {
        return new Context(Contexts.class.getClassLoader());
    }

    /** A context whose class loader sees only the platform's classes, none of the kit's. */
    public static Context blind() {
        return new Context(new ClassLoader(ClassLoader.getPlatformClassLoader()) {});
    }
}
