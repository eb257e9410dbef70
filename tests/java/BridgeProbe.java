import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/** Lets the tests of the bridge see what the Java part did. */
final class BridgeProbe {
    private static final ByteArrayOutputStream LOG = new ByteArrayOutputStream();

    private BridgeProbe() {}

    static void captureLog() {
        System.setErr(new PrintStream(LOG, true, StandardCharsets.UTF_8));
    }

    static String log() {
        return LOG.toString(StandardCharsets.UTF_8);
    }

    static void awaitOpeners() throws InterruptedException {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals("link opener")) {
                thread.join();
            }
        }
    }

    static String fail() {
        throw new IllegalStateException("as asked");
    }
}
