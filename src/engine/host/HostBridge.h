#pragma once

#include <string>

namespace engine {

// Calls into the host application: static methods looked up by class name, method name
// and JNI signature (for example "()V"). A failed lookup is skipped silently.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls the static method with no arguments and ignores its result. Returns false
    // when the class or method could not be found (nothing was called).
    virtual bool callStatic(const std::string& className, const std::string& method,
                            const std::string& signature) = 0;
};

} // namespace engine
