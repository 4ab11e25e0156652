#include "platform/jni/JniEnvironment.h"

#include <atomic>

namespace engine::jni {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches at thread exit what this thread attached, and only that: a thread the VM
// created (or one attached by someone else) must stay attached.
class ThreadAttachment {
public:
    ThreadAttachment() = default;
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;
    ~ThreadAttachment() {
        if (m_vm) {
            m_vm->DetachCurrentThread();
        }
    }
    void attachedTo(JavaVM* vm) { m_vm = vm; }

private:
    JavaVM* m_vm = nullptr;
};

thread_local ThreadAttachment t_attachment;

} // namespace

void setJavaVM(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* javaVM() {
    return g_vm;
}

JNIEnv* threadEnv(JavaVM* vm) {
    if (!vm) {
        return nullptr;
    }
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (state != JNI_EDETACHED) {
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    // The desktop JNI header declares void** here, Android's JNIEnv**.
#ifdef __ANDROID__
    const jint result = vm->AttachCurrentThread(&attached, nullptr);
#else
    const jint result = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (result != JNI_OK) {
        return nullptr;
    }
    t_attachment.attachedTo(vm);
    return attached;
}

} // namespace engine::jni
