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
// Each is queued onto the rendering thread and runs in the next frame's input step; the
// host drives frames with nativeRender from its renderer thread.

#include "app/HostEntry.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "platform/jni/JniEnvironment.h"
#include "platform/jni/JniHostBridge.h"

#include <jni.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace {

// A host that loads the game as its library gets the engine on its first surface; any
// engine that already exists (a desktop front end embedding a VM) is used as it is.
std::unique_ptr<engine::Engine>& ownedEngine() {
    static std::unique_ptr<engine::Engine> owned;
    return owned;
}

std::mutex& engineMutex() {
    static std::mutex m;
    return m;
}

void ensureEngine() {
    std::lock_guard lock(engineMutex());
    if (engine::Engine::hasCurrent()) {
        return;
    }
    engine::Platform platform;
    platform.host = std::make_unique<engine::JniHostBridge>();
    ownedEngine() = std::make_unique<engine::Engine>(std::move(platform));
}

// Before any engine exists there is no game to tell: the call is dropped with a warning.
bool hasEngine(const char* what) {
    if (engine::Engine::hasCurrent()) {
        return true;
    }
    engine::logWarning("%s before the first surface; ignored", what);
    return false;
}

// The host callbacks of HostEntry queue themselves; the lifecycle calls are queued here.
void queue(const char* what, std::function<void()> work) {
    if (hasEngine(what)) {
        engine::Engine::current().mainThreadQueue().post(std::move(work));
    }
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeInit(JNIEnv*, jclass, jint width,
                                                                  jint height) {
    ensureEngine();
    const int w = width;
    const int h = height;
    queue("nativeInit", [w, h] { rendererInit(w, h); });
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeRender(JNIEnv*, jclass) {
    if (engine::Engine::hasCurrent()) {
        engine::Engine::current().director().mainLoop();
    }
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnPause(JNIEnv*, jclass) {
    queue("nativeOnPause", [] { enterBackground(); });
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnResume(JNIEnv*, jclass) {
    queue("nativeOnResume", [] { enterForeground(); });
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeScaleMyView(JNIEnv* env, jclass,
                                                                         jstring value) {
    // A null string reads as text without digits.
    std::string text;
    if (value) {
        if (const char* chars = env->GetStringUTFChars(value, nullptr)) {
            text = chars;
            env->ReleaseStringUTFChars(value, chars);
        }
    }
    if (hasEngine("nativeScaleMyView")) {
        hostScaleMyView(text);
    }
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdAvailable(JNIEnv*, jclass) {
    if (hasEngine("nativeAdAvailable")) {
        hostAdAvailable();
    }
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdVideoShown(JNIEnv*, jclass) {
    if (hasEngine("nativeAdVideoShown")) {
        hostAdVideoShown();
    }
}

} // extern "C"
