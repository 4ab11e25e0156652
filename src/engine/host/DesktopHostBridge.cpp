/*
 * Writes each host request as one log line and reports success.
 */
#include "engine/host/DesktopHostBridge.h"

#include "engine/core/Log.h"

namespace engine {

bool DesktopHostBridge::callStatic(const std::string& className, const std::string& method,
                                   const std::string& signature) {
    const std::string line = "host: " + className + "." + method + signature;
    if (m_log) {
        m_log->write(line);
    } else {
        // Passed as an argument, not as the format, so a percent sign in it is harmless.
        log("%s", line.c_str());
    }
    return true;
}

} // namespace engine
