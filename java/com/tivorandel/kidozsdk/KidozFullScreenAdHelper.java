package com.tivorandel.kidozsdk;

import com.tivorandel.ads.AdHelper;
import com.tivorandel.ads.AdNetwork;

/** Kidoz's full-screen ads. The native side calls the static methods by name, once this has registered. */
public final class KidozFullScreenAdHelper extends AdHelper {
    private static KidozFullScreenAdHelper instance;

    private KidozFullScreenAdHelper(AdNetwork network) {
        super(network, "kidoz", AdNetwork.Format.FULL_SCREEN);
    }

    public static void register(Object activity, AdNetwork network) {
        instance = new KidozFullScreenAdHelper(network);
        instance.initJNI(activity);
    }

    public static void nativeInit(String unitId, String adId) {
        instance.load(unitId, adId);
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
