package com.tivorandel.ads;

/** Where ads come from. The engine's thread calls it and its ads, so none of their methods may block. */
public interface AdNetwork {
    enum Format { BANNER, NATIVE_BANNER, FULL_SCREEN }

    enum Outcome { LOADED, COMPLETED, CANCELLED, FAILED }

    record Request(String provider, Format format, String unitId, boolean childDirected) {}

    /** Any thread may call it, even before {@link #load} has returned. */
    interface Listener {
        void onOutcome(Outcome outcome);
    }

    interface Ad {
        /** A banner that is still loading appears once it has loaded. */
        void show();

        /** A page shows a full-screen ad as it leaves, so such an ad should outlast this and {@link #dispose}. */
        void hide();

        void dispose();
    }

    /** Starts to load an ad. The listener hears LOADED, and later how the ad ended; or FAILED. */
    Ad load(Request request, Listener listener);
}
