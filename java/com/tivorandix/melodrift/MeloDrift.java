package com.tivorandix.melodrift;

import com.tivorandel.ads.AdNetwork;
import com.tivorandel.ads.NoAdNetwork;
import com.tivorandel.banneradhelper.AdMobFullScreenAdHelper;
import com.tivorandel.banneradhelper.AdmobAdHelper;
import com.tivorandel.banneradhelper.AdmobNativeAdLoader;
import com.tivorandel.common.Common;
import com.tivorandel.kidozsdk.KidozFullScreenAdHelper;
import com.tivorandix.engine.EngineActivity;

/** The app's activity, and the program's main class. */
public final class MeloDrift extends EngineActivity {
    public static void main(String[] arguments) {
        new MeloDrift().run("melodrift");
    }

    @Override
    protected void onCreate() {
        registerAdHelpers(new NoAdNetwork());
    }

    /** Makes {@code network} the source of every kind of ad. Call it before the first ad slot is made. */
    public void registerAdHelpers(AdNetwork network) {
        AdmobAdHelper.register(this, network);
        AdmobNativeAdLoader.register(this, network);
        AdMobFullScreenAdHelper.register(this, network);
        KidozFullScreenAdHelper.register(this, network);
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
