#include "platform/jni/NativeEntry.h"

#include "app/HostEntry.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "platform/jni/JniEnvironment.h"
#include "platform/jni/JniHostBridge.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A host that loads the game as its library gets the engine on its first surface.
std::unique_ptr<engine::Engine>& ownedEngine() {
    static std::unique_ptr<engine::Engine> owned;
    return owned;
}

std::mutex& engineMutex() {
    static std::mutex m;
    return m;
}

// The engine the native methods drive, published by the first nativeInit. Host threads
// read it without the lock; the engine it points to lives until resetNativeEntry.
std::atomic<engine::Engine*> g_engine{nullptr};

// The thread of the latest nativeRender, and whether this thread is inside a frame (a
// host method the game calls may call straight back).
std::atomic<std::thread::id> g_renderThread{};
thread_local bool t_inFrame = false;

engine::Engine& bindEngine() {
    std::lock_guard lock(engineMutex());
    if (engine::Engine* bound = g_engine.load()) {
        return *bound;
    }
    if (!engine::Engine::hasCurrent()) {
        engine::Platform platform;
        platform.host = std::make_unique<engine::JniHostBridge>();
        ownedEngine() = std::make_unique<engine::Engine>(std::move(platform));
    }
    engine::Engine& current = engine::Engine::current();
    g_engine.store(&current);
    return current;
}

// Before the first surface there is no game to tell.
engine::Engine* boundEngine(const char* what) {
    engine::Engine* bound = g_engine.load();
    if (!bound) {
        engine::logWarning("%s before the first surface; ignored", what);
    }
    return bound;
}

void lifecycle(const char* what, void (*handler)()) {
    engine::Engine* bound = boundEngine(what);
    if (!bound) {
        return;
    }
    engine::MainThreadQueue& queue = bound->mainThreadQueue();
    queue.post(handler);
    // Between frames on the rendering thread the handler need not wait for a frame that a
    // paused host may never draw; draining keeps it behind what was queued earlier.
    if (!t_inFrame && g_renderThread.load() == std::this_thread::get_id()) {
        queue.drain();
    }
}

} // namespace

void resetNativeEntry() {
    std::lock_guard lock(engineMutex());
    g_engine.store(nullptr);
    g_renderThread.store(std::thread::id{});
    resetHostEntry();
    ownedEngine().reset();
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeInit(JNIEnv*, jclass, jint width,
                                                                  jint height) {
    const int w = width;
    const int h = height;
    bindEngine().mainThreadQueue().post([w, h] { rendererInit(w, h); });
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeRender(JNIEnv*, jclass) {
    // Asked for every frame: an early one is not worth a warning each time.
    engine::Engine* bound = g_engine.load();
    if (!bound) {
        return;
    }
    g_renderThread.store(std::this_thread::get_id());
    t_inFrame = true;
    bound->director().mainLoop();
    t_inFrame = false;
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnPause(JNIEnv*, jclass) {
    lifecycle("nativeOnPause", &enterBackground);
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeOnResume(JNIEnv*, jclass) {
    lifecycle("nativeOnResume", &enterForeground);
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
    if (boundEngine("nativeScaleMyView")) {
        hostScaleMyView(text);
    }
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdAvailable(JNIEnv*, jclass) {
    if (boundEngine("nativeAdAvailable")) {
        hostAdAvailable();
    }
}

JNIEXPORT void JNICALL Java_org_salon_host_SalonNative_nativeAdVideoShown(JNIEnv*, jclass) {
    if (boundEngine("nativeAdVideoShown")) {
        hostAdVideoShown();
    }
}

} // extern "C"
