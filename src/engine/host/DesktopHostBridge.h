#pragma once

#include "engine/host/HostBridge.h"

namespace engine {

class Log;

// The host bridge of a desktop build, where no host application exists: each request is
// only logged, as "host: <class>.<method><signature>", and counts as made. `log` may be
// null: the current engine's log is used then.
class DesktopHostBridge final : public HostBridge {
public:
    explicit DesktopHostBridge(Log* log = nullptr) : m_log(log) {}

    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature) override;

private:
    Log* m_log;
};

} // namespace engine
