package com.tivorandix.melodrift;

/** Takes the place of the app's main class, and only opens a window. */
public final class MeloDrift {
    public static void main(String[] arguments) {
        // From the folder that the launcher names, as the app's activity loads its own
        System.load(new java.io.File(System.getProperty("melodrift.home"), System.mapLibraryName("bare_window"))
                .getAbsolutePath());
        show();
    }

    private static native void show();
}
