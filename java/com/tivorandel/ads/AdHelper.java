package com.tivorandel.ads;

import com.tivorandel.ads.AdNetwork.Format;
import com.tivorandel.ads.AdNetwork.Outcome;
import java.util.concurrent.Executor;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * The body of the four ad helpers. A helper holds one ad at a time, and reports its outcomes to the native side in
 * order, on a thread of its own. Each subclass declares the native methods, since JNI binds them by class name.
 *
 * <p>There are no lambdas here: the first one would cost the VM a noticeable part of the app's start-up.
 */
public abstract class AdHelper {
    private static final long IDLE_THREAD_SECONDS = 1;

    private final AdNetwork network;
    private final String provider;
    private final Format format;
    private final Executor reporter = newReporter();

    private Placement current;

    protected AdHelper(AdNetwork network, String provider, Format format) {
        this.network = network;
        this.provider = provider;
        this.format = format;
    }

    protected abstract void AdLoadedCallback(String adId);

    protected abstract void AdCompleteCallback(String adId);

    protected abstract void AdCancelledCallback(String adId);

    protected abstract void AdErrorCallback(String adId);

    /** Requests an ad in place of the current one. A network that throws has failed. */
    protected final void load(String unitId, String adId, boolean childDirected) {
        dispose();
        Placement placement = new Placement(adId);
        try {
            placement.ad = network.load(new AdNetwork.Request(provider, format, unitId, childDirected), placement);
        } catch (RuntimeException error) {
            System.err.println("AdHelper: " + error);
            placement.onOutcome(Outcome.FAILED);
        }
        current = placement;
    }

    /** For full-screen ads, whose requests don't say who will see them: in this app, a child. */
    protected final void load(String unitId, String adId) {
        load(unitId, adId, true);
    }

    protected final void show() {
        if (hasAd()) {
            current.ad.show();
        }
    }

    protected final void hide() {
        if (hasAd()) {
            current.ad.hide();
        }
    }

    protected final void dispose() {
        Placement placement = current;
        current = null;
        if (placement != null) {
            placement.close();
        }
    }

    /** Whether an ad has loaded and not yet ended. */
    protected final boolean isReady() {
        return current != null && current.ready;
    }

    private boolean hasAd() {
        return current != null && current.ad != null;
    }

    /** One thread at most, which ends when idle and never holds up quitting. */
    private static Executor newReporter() {
        ThreadFactory threads = new ThreadFactory() {
            @Override
            public Thread newThread(Runnable work) {
                Thread thread = new Thread(work, "ad reporter");
                thread.setDaemon(true);
                return thread;
            }
        };
        return new ThreadPoolExecutor(
                0, 1, IDLE_THREAD_SECONDS, TimeUnit.SECONDS, new LinkedBlockingQueue<>(), threads);
    }

    /** One request. It falls silent when closed, or a late report would be taken for the next ad of its id. */
    private final class Placement implements AdNetwork.Listener {
        private final String adId;
        private AdNetwork.Ad ad;
        private volatile boolean ready;
        private boolean closed;

        Placement(String adId) {
            this.adId = adId;
        }

        @Override
        public void onOutcome(Outcome outcome) {
            reporter.execute(new Runnable() {
                @Override
                public void run() {
                    report(outcome);
                }
            });
        }

        void close() {
            synchronized (this) {
                closed = true;
            }
            if (ad != null) {
                ad.dispose();
            }
        }

        private synchronized void report(Outcome outcome) {
            if (closed) {
                return;
            }
            ready = outcome == Outcome.LOADED;
            switch (outcome) {
                case LOADED -> AdLoadedCallback(adId);
                case COMPLETED -> AdCompleteCallback(adId);
                case CANCELLED -> AdCancelledCallback(adId);
                case FAILED -> AdErrorCallback(adId);
            }
        }
    }
}
