package org.salon.host;

import java.util.ArrayList;
import java.util.List;

// Stand-in for the host's base activity: its advert request, and the record of every host
// request the game made, as "method@thread".
public class BaseActivity {
    private static final List<String> calls = new ArrayList<>();

    protected static synchronized void record(String method) {
        calls.add(method + "@" + Thread.currentThread().getName());
    }

    // The requests so far, comma-separated, oldest first.
    public static synchronized String calls() { return String.join(",", calls); }

    public static synchronized void clearCalls() { calls.clear(); }

    public static void showInterstitialAd() { record("showInterstitialAd"); }
}
