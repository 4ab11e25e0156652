#pragma once

#include "engine/host/HostBridge.h"

#include <jni.h>

namespace engine {

// The host bridge inside an Android (or any JNI) host: looks a static method up by class
// name ("org/example/HostActivity"), method name and JNI signature, and calls it with no
// arguments, ignoring its result. The signature must take no parameters ("()V",
// "()Ljava/lang/Object;", ...); any other is refused, since no arguments are passed.
//
// A class or method that cannot be found is skipped silently, its Java exception cleared
// so the VM stays usable; an exception thrown by the method itself is cleared too (and
// logged). The calling thread is attached to the VM when it is not yet (see threadEnv).
class JniHostBridge final : public HostBridge {
public:
    // `vm` defaults to the one handed over by JNI_OnLoad (jni::setJavaVM). With no VM
    // every request is skipped.
    JniHostBridge();
    explicit JniHostBridge(JavaVM* vm) : m_vm(vm) {}

    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature) override;

    JavaVM* vm() const { return m_vm; }

private:
    JavaVM* m_vm;
};

} // namespace engine
