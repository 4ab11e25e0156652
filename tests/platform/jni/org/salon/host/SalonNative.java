package org.salon.host;

// The game's native methods, as the host declares them. Whoever hosts the game binds them:
// System.loadLibrary("salon_native"), or a test that links the game into its own process.
public final class SalonNative {
    private SalonNative() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeScaleMyView(String value);
    public static native void nativeAdAvailable();
    public static native void nativeAdVideoShown();
}
