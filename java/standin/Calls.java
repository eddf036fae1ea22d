package standin;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the stand-ins of the kit's Java classes were asked, and what they answer. Every stand-in
 * method records its call under "Class.method" with its arguments and the calling thread;
 * answers set here win over the stand-in's own default (a null answer included); a method
 * marked throwing throws after it recorded its call.
 */
public final class Calls {
    private static final class Call {
        final String name;
        final Object[] args;
        final Thread thread;

        Call(String name, Object[] args) {
            this.name = name;
            this.args = args;
            this.thread = Thread.currentThread();
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private Calls() {}

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        throwing.clear();
    }

    public static synchronized void clearCalls() {
        calls.clear();
    }

    public static void record(String name, Object... args) {
        boolean fail;
        synchronized (Calls.class) {
            calls.add(new Call(name, args));
            fail = throwing.contains(name);
        }
        if (fail) {
            throw new IllegalStateException("stand-in told to throw: " + name);
        }
    }

    public static synchronized int count(String name) {
        int n = 0;
        for (Call c : calls) {
            if (c.name.equals(name)) n++;
        }
        return n;
    }

    /** The names of all calls in order, joined by newlines. */
    public static synchronized String names() {
        StringBuilder sb = new StringBuilder();
        for (Call c : calls) {
            if (sb.length() > 0) sb.append('\n');
            sb.append(c.name);
        }
        return sb.toString();
    }

    private static Call find(String name, int index) {
        int n = 0;
        for (Call c : calls) {
            if (c.name.equals(name)) {
                if (n == index) return c;
                n++;
            }
        }
        return null;
    }

    /** Number of arguments of the index-th call of that name, -1 when there is no such call. */
    public static synchronized int argCount(String name, int index) {
        Call c = find(name, index);
        return c == null ? -1 : c.args.length;
    }

    /**
     * The argument as UTF-8 bytes of its text (Java's own encoder): strings as they are,
     * numbers and booleans by String.valueOf, arrays as their elements joined by "|", a null
     * argument as null.
     */
    public static synchronized byte[] arg(String name, int index, int position) {
        Call c = find(name, index);
        if (c == null || position >= c.args.length || c.args[position] == null) return null;
        return render(c.args[position]).getBytes(StandardCharsets.UTF_8);
    }

    /** The argument's UTF-16 units, for strings; null otherwise. */
    public static synchronized char[] units(String name, int index, int position) {
        Call c = find(name, index);
        if (c == null || position >= c.args.length || !(c.args[position] instanceof String)) return null;
        return ((String) c.args[position]).toCharArray();
    }

    /** Length of an array argument, -1 when it is none. */
    public static synchronized int arrayLength(String name, int index, int position) {
        Call c = find(name, index);
        if (c == null || position >= c.args.length) return -1;
        Object a = c.args[position];
        if (a instanceof Object[]) return ((Object[]) a).length;
        if (a instanceof int[]) return ((int[]) a).length;
        return -1;
    }

    public static synchronized String arrayElement(String name, int index, int position, int element) {
        Call c = find(name, index);
        Object a = c.args[position];
        if (a instanceof Object[]) return String.valueOf(((Object[]) a)[element]);
        return String.valueOf(((int[]) a)[element]);
    }

    /** Whether the thread that made the call is still alive. */
    public static synchronized boolean threadAlive(String name, int index) {
        Call c = find(name, index);
        return c != null && c.thread.isAlive();
    }

    public static synchronized String threadName(String name, int index) {
        Call c = find(name, index);
        return c == null ? null : c.thread.getName();
    }

    private static String render(Object o) {
        if (o instanceof Object[]) {
            StringBuilder sb = new StringBuilder();
            for (Object e : (Object[]) o) {
                if (sb.length() > 0) sb.append('|');
                sb.append(e);
            }
            return sb.toString();
        }
        if (o instanceof int[]) {
            StringBuilder sb = new StringBuilder();
            for (int e : (int[]) o) {
                if (sb.length() > 0) sb.append('|');
                sb.append(e);
            }
            return sb.toString();
        }
        return String.valueOf(o);
    }

    public static synchronized void answer(String name, Object value) {
        answers.put(name, value);
    }

    public static void answerBool(String name, boolean v) { answer(name, v); }
    public static void answerInt(String name, int v) { answer(name, v); }
    public static void answerFloat(String name, float v) { answer(name, v); }
    public static void answerDouble(String name, double v) { answer(name, v); }
    public static void answerString(String name, String v) { answer(name, v); }
    /** An answer given by its UTF-16 units (lone surrogates included). */
    public static void answerUnits(String name, char[] v) { answer(name, new String(v)); }

    public static synchronized void forget(String name) {
        answers.remove(name);
    }

    public static synchronized void setThrows(String name, boolean on) {
        if (on) throwing.add(name); else throwing.remove(name);
    }

    public static synchronized boolean hasAnswer(String name) {
        return answers.containsKey(name);
    }

    @SuppressWarnings("unchecked")
    public static synchronized <T> T get(String name, T fallback) {
        return answers.containsKey(name) ? (T) answers.get(name) : fallback;
    }

    public static boolean bool(String name, boolean fallback) { return get(name, fallback); }
    public static int integer(String name, int fallback) { return get(name, fallback); }
    public static float real(String name, float fallback) { return get(name, fallback); }
    public static double dbl(String name, double fallback) { return get(name, fallback); }
    public static String text(String name, String fallback) { return get(name, fallback); }
}
