package com.tivorandel.android.common;

import java.util.HashMap;
import java.util.TreeMap;
import java.util.UUID;

/** Identifiers and analytics. Events go to the log, and never leave the machine. */
public final class Utilities {
    private Utilities() {}

    public static String guid() {
        return UUID.randomUUID().toString();
    }

    public static void logScreen(String name) {
        System.err.println("Analytics: screen " + name);
    }

    public static void logEvent(String name, HashMap<String, String> parameters) {
        System.err.println("Analytics: event " + name + " " + new TreeMap<>(parameters));
    }
}
