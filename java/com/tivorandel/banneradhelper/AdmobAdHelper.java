package com.tivorandel.banneradhelper;

import com.tivorandel.ads.AdHelper;
import com.tivorandel.ads.AdNetwork;

/** AdMob's banners. The native side calls the static methods by name, once this has registered. */
public final class AdmobAdHelper extends AdHelper {
    private static AdmobAdHelper instance;

    private AdmobAdHelper(AdNetwork network) {
        super(network, "admob", AdNetwork.Format.BANNER);
    }

    public static void register(Object activity, AdNetwork network) {
        instance = new AdmobAdHelper(network);
        instance.initJNI(activity);
    }

    public static void nativeInit(String unitId, String adId, String childDirected) {
        instance.load(unitId, adId, Boolean.parseBoolean(childDirected));
    }

    public static void nativeLoadAd() {
        instance.show();
    }

    public static void nativeHide() {
        instance.hide();
    }

    public static void nativeDispose() {
        instance.dispose();
    }

    private native void initJNI(Object activity);

    @Override protected native void AdLoadedCallback(String adId);
    @Override protected native void AdCompleteCallback(String adId);
    @Override protected native void AdCancelledCallback(String adId);
    @Override protected native void AdErrorCallback(String adId);
}
