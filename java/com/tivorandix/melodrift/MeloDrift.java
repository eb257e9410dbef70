package com.tivorandix.melodrift;

import com.tivorandix.engine.EngineActivity;

/** The app's activity, and the program's main class. */
public final class MeloDrift extends EngineActivity {
    public static void main(String[] arguments) {
        new MeloDrift().run("melodrift");
    }
}
