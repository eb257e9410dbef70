package com.tivorandix.engine;

/** Base of an app's activity: it loads the native library and lends its thread to the engine's loop. */
public abstract class EngineActivity {
    /** Runs the app in the named library, in the folder that the launcher names, until it quits, and ends the process. */
    protected final void run(String library) {
        loadFromHome(library);
        nativeInstall();
        onCreate();
        System.exit(nativeRun());
    }

    /** Loads the named native library from the folder that the launcher gives as "melodrift.home". */
    public static void loadFromHome(String library) {
        System.load(new java.io.File(System.getProperty("melodrift.home", "."), System.mapLibraryName(library))
                .getAbsolutePath());
    }

    /** Runs once native methods can be called, and before the app-init hook. */
    protected void onCreate() {}

    private static native void nativeInstall();

    private static native int nativeRun();
}
