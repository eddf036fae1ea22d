package com.marpo.qelvogameshow;

import java.util.HashMap;
import java.util.Map;
import standin.Calls;

/** Stand-in of the kit's stored settings: a map; an answer set in Calls wins over it. */
public final class TLUserDefault {
    private static final Map<String, Object> values = new HashMap<>();

    private TLUserDefault() {}

    public static synchronized void clear() {
        values.clear();
    }

    public static synchronized boolean has(String key) {
        return values.containsKey(key);
    }

    private static synchronized <T> T read(String method, String key, T dflt) {
        Calls.record("TLUserDefault." + method, key, dflt);
        if (Calls.hasAnswer("TLUserDefault." + method)) return Calls.get("TLUserDefault." + method, dflt);
        @SuppressWarnings("unchecked")
        T v = values.containsKey(key) ? (T) values.get(key) : dflt;
        return v;
    }

    private static synchronized void write(String method, String key, Object value) {
        Calls.record("TLUserDefault." + method, key, value);
        values.put(key, value);
    }

    public static boolean getBoolForKey(String key, boolean d) { return read("getBoolForKey", key, d); }
    public static int getIntegerForKey(String key, int d) { return read("getIntegerForKey", key, d); }
    public static float getFloatForKey(String key, float d) { return read("getFloatForKey", key, d); }
    public static double getDoubleForKey(String key, double d) { return read("getDoubleForKey", key, d); }
    public static String getStringForKey(String key, String d) { return read("getStringForKey", key, d); }
    public static void setBoolForKey(String key, boolean v) { write("setBoolForKey", key, v); }
    public static void setIntegerForKey(String key, int v) { write("setIntegerForKey", key, v); }
    public static void setFloatForKey(String key, float v) { write("setFloatForKey", key, v); }
    public static void setDoubleForKey(String key, double v) { write("setDoubleForKey", key, v); }
    public static void setStringForKey(String key, String v) { write("setStringForKey", key, v); }
}
