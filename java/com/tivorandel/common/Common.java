package com.tivorandel.common;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;

/** Links, rating and sharing. On the desktop each of them is an address for the user's browser or store. */
public final class Common {
    /** Anything else could name a local file or program, or pass for one of the opener's options. */
    private static final String OPENABLE = "(?i)(https?|market)://\\P{Cntrl}+";

    private Common() {}

    public static void openUrl(String address) {
        open(address, () -> {});
    }

    /** The size class of the screen. Every desktop's is of the largest. */
    public static String getSizeName() {
        return "xlarge";
    }

    /** Opens the rating page that MELODRIFT_RATE_URL names, and tells the app once that has succeeded. */
    public static void rateApp() {
        openSetting("MELODRIFT_RATE_URL", Common::rateUsCompleted);
    }

    /** Opens the sharing page that MELODRIFT_SHARE_URL names. */
    public static void shareApp() {
        openSetting("MELODRIFT_SHARE_URL", () -> {});
    }

    /** The value of an environment variable, or "" when it is not set. */
    public static String setting(String name) {
        String value = System.getenv(name);
        return value == null ? "" : value;
    }

    /** Any thread may call this. */
    public static native void rateUsCompleted();

    private static void openSetting(String name, Runnable onOpened) {
        String address = setting(name);
        if (address.isEmpty()) {
            System.err.println("Common: nothing to open, since " + name + " is not set");
        } else {
            open(address, onOpened);
        }
    }

    /** Returns at once. {@code onOpened} runs on another thread, and only if the opener succeeds. */
    private static void open(String address, Runnable onOpened) {
        if (!address.matches(OPENABLE)) {
            System.err.println("Common: refused to open what is no http, https or market address");
            return;
        }
        Thread opener = new Thread(() -> {
            if (runOpener(address)) {
                onOpened.run();
            }
        }, "link opener");
        opener.setDaemon(true); // The opener may last as long as the browser does.
        opener.start();
    }

    private static boolean runOpener(String address) {
        try {
            ProcessBuilder opener = new ProcessBuilder("xdg-open", address)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD);
            opener.environment().remove("MALLOC_ARENA_MAX"); // The launcher's tuning would slow a browser down.
            int status = opener.start().waitFor();
            if (status != 0) {
                System.err.println("Common: xdg-open failed with status " + status);
            }
            return status == 0;
        } catch (IOException | InterruptedException error) {
            System.err.println("Common: xdg-open failed: " + error.getMessage());
            return false;
        }
    }
}
