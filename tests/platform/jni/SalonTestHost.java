package salon.test;

// The host side of the bridge tests: static methods the native side calls, recording that
// they ran in static fields the test reads back.
public class SalonTestHost {
    public static int calls = 0;
    public static String last = "";
    public static String lastThread = "";

    private static void record(String name) {
        calls++;
        last = name;
        lastThread = Thread.currentThread().getName();
    }

    public static void showMore() { record("showMore"); }

    public static Object getInstance() {
        record("getInstance");
        return new SalonTestHost();
    }

    public static boolean isReady() {
        record("isReady");
        return true;
    }

    public static void fails() {
        record("fails");
        throw new IllegalStateException("the host failed");
    }

    public static void takesText(String text) { record("takesText " + text); }

    public static int liveThreads() { return Thread.activeCount(); }
}
