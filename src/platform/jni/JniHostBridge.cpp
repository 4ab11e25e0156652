#include "platform/jni/JniHostBridge.h"

#include "engine/core/Log.h"
#include "platform/jni/JniEnvironment.h"

namespace engine {

namespace {

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

} // namespace

JniHostBridge::JniHostBridge() : m_vm(jni::javaVM()) {}

bool JniHostBridge::callStatic(const std::string& className, const std::string& method,
                               const std::string& signature) {
    // Calling through the wrong Call*Method, or with fewer arguments than the method
    // takes, is undefined behaviour in the VM: only parameterless signatures are accepted.
    if (signature.size() < 3 || signature.compare(0, 2, "()") != 0) {
        return false;
    }
    const char result = signature[2];
    JNIEnv* env = jni::threadEnv(m_vm);
    if (!env) {
        return false;
    }
    // A pending exception from elsewhere would make every JNI call below undefined.
    clearException(env);

    jclass cls = env->FindClass(className.c_str());
    if (!cls) {
        clearException(env);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        clearException(env);
        env->DeleteLocalRef(cls);
        return false;
    }
    switch (result) {
    case 'V':
        env->CallStaticVoidMethod(cls, id);
        break;
    case 'L':
    case '[':
        if (jobject value = env->CallStaticObjectMethod(cls, id)) {
            env->DeleteLocalRef(value);
        }
        break;
    case 'Z':
        (void)env->CallStaticBooleanMethod(cls, id);
        break;
    case 'B':
        (void)env->CallStaticByteMethod(cls, id);
        break;
    case 'C':
        (void)env->CallStaticCharMethod(cls, id);
        break;
    case 'S':
        (void)env->CallStaticShortMethod(cls, id);
        break;
    case 'I':
        (void)env->CallStaticIntMethod(cls, id);
        break;
    case 'J':
        (void)env->CallStaticLongMethod(cls, id);
        break;
    case 'F':
        (void)env->CallStaticFloatMethod(cls, id);
        break;
    case 'D':
        (void)env->CallStaticDoubleMethod(cls, id);
        break;
    default:
        // GetStaticMethodID accepted the signature, so this cannot happen; stay safe.
        env->DeleteLocalRef(cls);
        return false;
    }
    if (clearException(env)) {
        logWarning("host: %s.%s%s threw an exception", className.c_str(), method.c_str(),
                   signature.c_str());
    }
    env->DeleteLocalRef(cls);
    return true;
}

} // namespace engine
