/*
 * Stands in for a host on the desktop: it logs each static call and runs the handler registered
 * for it.
 */
#include "engine/host/DesktopHostBridge.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopHostBridge::onMethod(const std::string& method, std::function<void()> handler) {
    // A later handler for the same method replaces the earlier one.
    m_handlers[method] = std::move(handler);
}

bool DesktopHostBridge::callStatic(const std::string& className, const std::string& method,
                                   const std::string& signature) {
    const std::string line = "host: " + className + "." + method + signature;
    if (m_log) {
        m_log->write(line);
    } else {
        log("%s", line.c_str());
    }
    // Looked up by method name alone, whatever the class; an empty handler is skipped, since
    // calling one would throw.
    if (const auto it = m_handlers.find(method); it != m_handlers.end() && it->second) {
        it->second();
    }
    return true;
}

} // namespace engine
