package com.tivorandix.engine;

/** Base of an app's activity: it loads the native library and lends its thread to the engine's loop. */
public abstract class EngineActivity {
    /** Runs the app in the named library until it quits, and ends the process. */
    protected final void run(String library) {
        System.loadLibrary(library);
        nativeInstall();
        onCreate();
        System.exit(nativeRun());
    }

    /** Runs once native methods can be called, and before the app-init hook. */
    protected void onCreate() {}

    private static native void nativeInstall();

    private static native int nativeRun();
}
