#pragma once

#include "engine/host/HostBridge.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Log;

// The host bridge of a desktop build, where the program itself is the host: each request
// is logged (a debug line, "host: <class>.<method><signature>") and counts as made; a
// method given a handler also runs it, inside the call, on the rendering thread. `log`
// may be null: the current engine's log is used then.
class DesktopHostBridge final : public HostBridge {
public:
    explicit DesktopHostBridge(Log* log = nullptr) : m_log(log) {}

    // What the desktop does when `method` (of any class) is requested; replaces an earlier
    // handler of the same method.
    void onMethod(const std::string& method, std::function<void()> handler);

    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature) override;

private:
    Log* m_log;
    std::map<std::string, std::function<void()>> m_handlers;
};

} // namespace engine
