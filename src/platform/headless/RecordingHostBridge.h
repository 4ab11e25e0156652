#pragma once

#include "engine/host/HostBridge.h"

#include <string>
#include <vector>

namespace engine {

class Journal;

// The host bridge of headless runs and tests: every request is kept, in order, and
// written to the journal as a `host` event (method, class). Every lookup succeeds unless
// the class and method were marked missing. `journal` may be null: the current engine's
// is used then.
class RecordingHostBridge final : public HostBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::string signature;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingHostBridge(Journal* journal = nullptr) : m_journal(journal) {}

    bool callStatic(const std::string& className, const std::string& method,
                    const std::string& signature) override;

    // Makes later lookups of this method fail, as with a host that lacks it: the call is
    // neither kept nor journaled.
    void markMissing(const std::string& className, const std::string& method);

    const std::vector<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    Journal* m_journal;
    std::vector<Call> m_calls;
    std::vector<std::pair<std::string, std::string>> m_missing;
};

} // namespace engine
