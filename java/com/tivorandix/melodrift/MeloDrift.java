package com.tivorandix.melodrift;

import com.tivorandel.common.Common;
import com.tivorandix.engine.EngineActivity;

/** The app's activity, and the program's main class. */
public final class MeloDrift extends EngineActivity {
    public static void main(String[] arguments) {
        new MeloDrift().run("melodrift");
    }

    public static void rateMe() {
        Common.rateApp();
    }

    public static void shareOnSocialMedia() {
        Common.shareApp();
    }

    /** The address of the campaign that brought the user to the app; empty when there was none. */
    public static String getCampaignUri() {
        return Common.setting("MELODRIFT_CAMPAIGN_URL");
    }
}
