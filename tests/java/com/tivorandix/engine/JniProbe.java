package com.tivorandix.engine;

/** The other end of the JNI helper's tests. */
final class JniProbe {
    static String echo(String text) {
        return text;
    }

    static int firstCodePoint(String text) {
        return text.codePointAt(0);
    }

    static String nothing() {
        return null;
    }

    static boolean fail(boolean really) {
        if (really) {
            throw new IllegalStateException("out of tune");
        }
        return true;
    }

    static int liveThreads() {
        return Thread.getAllStackTraces().size();
    }

    static int viaNative(int number) {
        return twice(number);
    }

    private static native int twice(int number);
}
