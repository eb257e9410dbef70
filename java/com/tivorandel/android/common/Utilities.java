package com.tivorandel.android.common;

import java.io.DataInputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.util.HashMap;
import java.util.TreeMap;
import java.util.UUID;

/** Identifiers and analytics. Events go to the log, and never leave the machine. */
public final class Utilities {
    private Utilities() {}

    /** A random UUID. The app asks for one as it starts, and loading Java's security providers would hold that up. */
    public static String guid() {
        try (DataInputStream random = new DataInputStream(new FileInputStream("/dev/urandom"))) {
            long withVersion = random.readLong() & ~0xF000L | 0x4000L;
            long withVariant = random.readLong() >>> 2 | Long.MIN_VALUE;
            return new UUID(withVersion, withVariant).toString();
        } catch (IOException error) {
            return UUID.randomUUID().toString();
        }
    }

    public static void logScreen(String name) {
        System.err.println("Analytics: screen " + name);
    }

    public static void logEvent(String name, HashMap<String, String> parameters) {
        System.err.println("Analytics: event " + name + " " + new TreeMap<>(parameters));
    }
}
