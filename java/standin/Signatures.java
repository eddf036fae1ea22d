package standin;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/** The JNI names and signatures of a class's methods, as native code looks them up. */
public final class Signatures {
    private Signatures() {}

    private static String descriptor(Class<?> t) {
        if (t == void.class) return "V";
        if (t == boolean.class) return "Z";
        if (t == int.class) return "I";
        if (t == float.class) return "F";
        if (t == double.class) return "D";
        if (t == long.class) return "J";
        if (t == byte.class) return "B";
        if (t == char.class) return "C";
        if (t == short.class) return "S";
        if (t.isArray()) return "[" + descriptor(t.getComponentType());
        return "L" + t.getName().replace('.', '/') + ";";
    }

    /** A method's JNI signature, as GetMethodID and RegisterNatives take it. */
    static String signature(Method m) {
        StringBuilder sig = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) sig.append(descriptor(p));
        return sig.append(')').append(descriptor(m.getReturnType())).toString();
    }

    /**
     * Each public static method of the class as "name|signature": with natives true the native
     * ones (what Java calls in the library), otherwise the others (what the library calls).
     */
    public static String[] staticMethods(String className, boolean natives) throws ClassNotFoundException {
        List<String> out = new ArrayList<>();
        Class<?> c = Class.forName(className.replace('/', '.'));
        for (Method m : c.getDeclaredMethods()) {
            int mod = m.getModifiers();
            if (!Modifier.isPublic(mod) || !Modifier.isStatic(mod) || Modifier.isNative(mod) != natives) continue;
            out.add(m.getName() + "|" + signature(m));
        }
        return out.toArray(new String[0]);
    }
}
