package standin;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/** The JNI export names of the native methods the given classes declare. */
public final class Natives {
    private Natives() {}

    private static String mangle(String s) {
        StringBuilder sb = new StringBuilder();
        for (char ch : s.toCharArray()) {
            if (ch == '.' || ch == '/') sb.append('_');
            else if (ch == '_') sb.append("_1");
            else if (ch == ';') sb.append("_2");
            else if (ch == '[') sb.append("_3");
            else if (ch < 128 && Character.isLetterOrDigit(ch)) sb.append(ch);
            else sb.append(String.format("_0%04x", (int) ch));
        }
        return sb.toString();
    }

    /** Each native method of the class as "exportName|methodName|signature". */
    public static String[] describe(String className) throws ClassNotFoundException {
        List<String> out = new ArrayList<>();
        Class<?> c = Class.forName(className.replace('/', '.'));
        for (Method m : c.getDeclaredMethods()) {
            if (!Modifier.isNative(m.getModifiers())) continue;
            out.add("Java_" + mangle(c.getName()) + "_" + mangle(m.getName()) + "|" + m.getName() + "|"
                    + Signatures.signature(m));
        }
        return out.toArray(new String[0]);
    }

    public static String[] exportNames(String[] classNames) throws ClassNotFoundException {
        List<String> out = new ArrayList<>();
        for (String name : classNames) {
            Class<?> c = Class.forName(name.replace('/', '.'));
            for (Method m : c.getDeclaredMethods()) {
                if (Modifier.isNative(m.getModifiers())) {
                    out.add("Java_" + mangle(c.getName()) + "_" + mangle(m.getName()));
                }
            }
        }
        return out.toArray(new String[0]);
    }
}
