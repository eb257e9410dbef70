package com.tivorandel.banneradhelper;

import com.tivorandel.ads.AdHelper;
import com.tivorandel.ads.AdNetwork;

/** AdMob's native banners. The native side calls the static methods by name, once this has registered. */
public final class AdmobNativeAdLoader extends AdHelper {
    private static AdmobNativeAdLoader instance;

    private AdmobNativeAdLoader(AdNetwork network) {
        super(network, "admob", AdNetwork.Format.NATIVE_BANNER);
    }

    public static void register(Object activity, AdNetwork network) {
        instance = new AdmobNativeAdLoader(network);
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
