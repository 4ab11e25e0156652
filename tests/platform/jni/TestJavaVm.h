#pragma once

// A Java VM inside a test process, plain JNI helpers for calling static Java methods from
// the thread that created it, and the host's side of the game's native methods. Needs
// nothing of the engine.

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace salon_test {

// One VM for the whole process, made on the first call with `options` ("-D...", "-X...");
// later calls return it whatever they pass (a VM cannot be created again once destroyed).
// Null when it cannot be started.
inline JavaVM* sharedJavaVm(const std::vector<std::string>& options) {
    static JavaVM* vm = [&options] {
        std::vector<std::string> texts = options;
        // The VM must not take the process's signals: AddressSanitizer reports through them.
        texts.push_back("-Xrs");
        std::vector<JavaVMOption> list;
        for (std::string& text : texts) {
            list.push_back({text.data(), nullptr});
        }
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(list.size());
        args.options = list.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return created;
    }();
    return vm;
}

// The env of the thread that created `vm` (it stays attached).
inline JNIEnv* creatorEnv(JavaVM* vm) {
    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

inline std::string text(JNIEnv* env, jstring value) {
    if (!value) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string out = chars ? chars : "";
    if (chars) {
        env->ReleaseStringUTFChars(value, chars);
    }
    return out;
}

// Clears a pending Java exception and describes it; "" when there was none.
inline std::string takeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) {
        return {};
    }
    env->ExceptionClear();
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    env->ExceptionClear();
    std::string out = described ? text(env, described) : "an exception";
    env->DeleteLocalRef(described);
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
    return out;
}

// Static method `name` of class `cls` ("org/salon/host/SalonNative") with signature
// `sig`, called with the arguments that follow. Returns "" or what went wrong (a missing
// class or method, an exception thrown).
inline std::string callStatic(JNIEnv* env, const char* cls, const char* name, const char* sig,
                              jobject* result, ...) {
    jclass found = env->FindClass(cls);
    if (!found) {
        return "no class " + std::string(cls) + ": " + takeException(env);
    }
    jmethodID method = env->GetStaticMethodID(found, name, sig);
    if (!method) {
        env->DeleteLocalRef(found);
        return "no method " + std::string(name) + sig + ": " + takeException(env);
    }
    va_list args;
    va_start(args, result);
    if (result) {
        *result = env->CallStaticObjectMethodV(found, method, args);
    } else {
        env->CallStaticVoidMethodV(found, method, args);
    }
    va_end(args);
    env->DeleteLocalRef(found);
    return takeException(env);
}

// The same for a method returning a String; a failure reads "failed: ...".
template <class... Args>
std::string callForText(JNIEnv* env, const char* cls, const char* name, const char* sig,
                        Args... args) {
    jobject result = nullptr;
    const std::string failure = callStatic(env, cls, name, sig, &result, args...);
    if (!failure.empty()) {
        return "failed: " + failure;
    }
    std::string out = text(env, static_cast<jstring>(result));
    env->DeleteLocalRef(result);
    return out;
}

// Plays the host through the VM: every call goes to a static method of the Java classes
// in tests/platform/jni, so the natives are reached the way a host reaches them. The
// calling thread (the VM's creator) is the rendering thread. A failed call fails the test.
class NativeHost {
public:
    static constexpr const char* kNative = "org/salon/host/SalonNative";
    static constexpr const char* kActivity = "org/salon/host/BaseActivity";
    static constexpr const char* kDriver = "salon/test/NativeDriver";

    explicit NativeHost(JNIEnv* env) : m_env(env) {}

    void init(int width, int height) {
        check(
            callStatic(m_env, kNative, "nativeInit", "(II)V", nullptr, jint{width}, jint{height}));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            check(callStatic(m_env, kNative, "nativeRender", "()V", nullptr));
        }
    }
    void pause() { check(callStatic(m_env, kNative, "nativeOnPause", "()V", nullptr)); }
    void resume() { check(callStatic(m_env, kNative, "nativeOnResume", "()V", nullptr)); }
    // Null passes a null String.
    void scale(const char* value) {
        jstring arg = value ? m_env->NewStringUTF(value) : nullptr;
        check(
            callStatic(m_env, kNative, "nativeScaleMyView", "(Ljava/lang/String;)V", nullptr, arg));
        if (arg) {
            m_env->DeleteLocalRef(arg);
        }
    }
    void adAvailable() { check(callStatic(m_env, kNative, "nativeAdAvailable", "()V", nullptr)); }
    void videoShown() { check(callStatic(m_env, kNative, "nativeAdVideoShown", "()V", nullptr)); }

    // One call from the Java thread "host-ui", waited for: "pause", "resume", "scale"
    // (with `value`), "ad-available", "video-shown".
    void onHostThread(const char* which, const char* value = "") {
        jstring w = m_env->NewStringUTF(which);
        jstring v = m_env->NewStringUTF(value);
        EXPECT_EQ(callForText(m_env, kDriver, "callOnHostThread",
                              "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", w, v),
                  "")
            << which;
        m_env->DeleteLocalRef(w);
        m_env->DeleteLocalRef(v);
    }

    // The host requests the game made, "method@thread" comma-separated, oldest first.
    std::string hostCalls() {
        return callForText(m_env, kActivity, "calls", "()Ljava/lang/String;");
    }
    void clearHostCalls() { check(callStatic(m_env, kActivity, "clearCalls", "()V", nullptr)); }

    // System.loadLibrary("salon_native"): "" or why it failed.
    std::string loadLibrary() {
        return callForText(m_env, kDriver, "loadLibrary", "()Ljava/lang/String;");
    }

private:
    static void check(const std::string& failure) { EXPECT_EQ(failure, ""); }

    JNIEnv* m_env;
};

} // namespace salon_test
