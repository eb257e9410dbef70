package com.tivorandel.ads;

/** No ad network serves the desktop, so every request fails at once and there is nothing to show. */
public final class NoAdNetwork implements AdNetwork, AdNetwork.Ad {
    @Override
    public Ad load(Request request, Listener listener) {
        listener.onOutcome(Outcome.FAILED);
        return this;
    }

    @Override
    public void show() {}

    @Override
    public void hide() {}

    @Override
    public void dispose() {}
}
