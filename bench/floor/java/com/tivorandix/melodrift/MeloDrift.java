package com.tivorandix.melodrift;

/** Takes the place of the app's main class, and only opens a window. */
public final class MeloDrift {
    public static void main(String[] arguments) {
        System.loadLibrary("bare_window");
        show();
    }

    private static native void show();
}
