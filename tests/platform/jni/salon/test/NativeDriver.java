package salon.test;

import org.salon.host.SalonNative;

// Plays the parts of a host that the tests cannot play from native code: loading the
// library the way a host does, and calling in from a host thread of its own.
public final class NativeDriver {
    private NativeDriver() {}

    // "" once the library is loaded, else why it was not.
    public static String loadLibrary() {
        try {
            System.loadLibrary("salon_native");
            return "";
        } catch (Throwable failure) {
            return failure.toString();
        }
    }

    // Calls one native method on a new thread named "host-ui" and waits for it: "pause",
    // "resume", "scale" (with `text`), "ad-available" or "video-shown". Returns "" or
    // what the call threw.
    public static String callOnHostThread(String which, String text) throws InterruptedException {
        final String[] failure = {""};
        Thread host = new Thread(() -> {
            try {
                switch (which) {
                case "pause" -> SalonNative.nativeOnPause();
                case "resume" -> SalonNative.nativeOnResume();
                case "scale" -> SalonNative.nativeScaleMyView(text);
                case "ad-available" -> SalonNative.nativeAdAvailable();
                case "video-shown" -> SalonNative.nativeAdVideoShown();
                default -> throw new IllegalArgumentException(which);
                }
            } catch (Throwable t) {
                failure[0] = t.toString();
            }
        }, "host-ui");
        host.start();
        host.join();
        return failure[0];
    }
}
