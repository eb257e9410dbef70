import com.tivorandel.ads.AdNetwork;
import com.tivorandel.ads.NoAdNetwork;
import com.tivorandix.melodrift.MeloDrift;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** An ad network that notes what it is asked, and reports what the test tells it to. The unit "broken" throws. */
final class ScriptedAdNetwork implements AdNetwork {
    private static final List<String> CALLS = new ArrayList<>();
    private static final Map<String, Listener> LISTENERS = new HashMap<>();

    static void install() {
        new MeloDrift().registerAdHelpers(new ScriptedAdNetwork());
    }

    static void installNone() {
        new MeloDrift().registerAdHelpers(new NoAdNetwork());
    }

    /** The calls since the last time, separated by commas. */
    static String takeCalls() {
        String calls = String.join(",", CALLS);
        CALLS.clear();
        return calls;
    }

    /** Reports the outcomes, which are separated by blanks, for the unit's latest request. */
    static void report(String unitId, String outcomes) {
        for (String outcome : outcomes.split(" ")) {
            LISTENERS.get(unitId).onOutcome(Outcome.valueOf(outcome));
        }
    }

    @Override
    public Ad load(Request request, Listener listener) {
        String unitId = request.unitId();
        if (unitId.equals("broken")) {
            throw new IllegalStateException("as asked");
        }
        CALLS.add("load " + unitId + " " + request.provider() + " " + request.format()
                + (request.childDirected() ? " for children" : ""));
        LISTENERS.put(unitId, listener);
        return new Ad() {
            @Override
            public void show() {
                CALLS.add("show " + unitId);
            }

            @Override
            public void hide() {
                CALLS.add("hide " + unitId);
            }

            @Override
            public void dispose() {
                CALLS.add("dispose " + unitId);
            }
        };
    }
}
