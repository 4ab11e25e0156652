#pragma once

// The native methods a JNI host calls, on its class org.salon.host.SalonNative:
//
//   static native void nativeInit(int width, int height);   // surface created
//   static native void nativeRender();                      // one frame
//   static native void nativeOnPause();
//   static native void nativeOnResume();
//   static native void nativeScaleMyView(String value);
//   static native void nativeAdAvailable();
//   static native void nativeAdVideoShown();
//
// The thread that calls nativeRender is the rendering thread; all game code runs there.
//
// - nativeInit makes the engine on the first surface (or takes the one that already
//   exists, when a desktop front end embeds the VM; that engine must then outlive the
//   host's calls) and queues the renderer initialisation for the next frame.
// - The three callbacks are queued from any thread and run in the next frame's input step.
// - Pause and resume are queued too, except on the rendering thread between frames, where
//   they run at once (after whatever was queued before them): a host that stops drawing
//   while in the background would otherwise deliver its pause only on return.
// - Any call before the first nativeInit has no game to reach: it is dropped with a
//   warning (nativeRender silently).
//
// The shared library salon_native exports exactly these symbols and JNI_OnLoad.

#include <jni.h>

extern "C" {

// Hands the VM to the host bridge; answers JNI 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeInit(JNIEnv* env, jclass cls,
                                                                  jint width, jint height);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeRender(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnPause(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnResume(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeScaleMyView(JNIEnv* env, jclass cls,
                                                                         jstring value);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdAvailable(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdVideoShown(JNIEnv* env, jclass cls);

} // extern "C"

// For tests, on the rendering thread with no call in flight: ends the engine the first
// nativeInit made (an engine it found is left to its owner), forgets the application
// delegate and the rendering thread, so the next nativeInit starts afresh.
void resetNativeEntry();
