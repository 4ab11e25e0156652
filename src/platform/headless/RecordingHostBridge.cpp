/*
 * Answers host calls from a list: a class and method pair marked missing gets false, and any other
 * call is kept and reported as a success. The signature is recorded but plays no part in the
 * match.
 */
#include "platform/headless/RecordingHostBridge.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

bool RecordingHostBridge::callStatic(const std::string& className, const std::string& method,
                                     const std::string& signature) {
    const auto key = std::make_pair(className, method);
    if (std::find(m_missing.begin(), m_missing.end(), key) != m_missing.end()) {
        return false;
    }
    m_calls.push_back({className, method, signature});
    Journal* journal = m_journal;
    // Looked up on each call and not stored, so the bridge may be created before the engine.
    if (!journal && Engine::hasCurrent()) {
        journal = &Engine::current().journal();
    }
    if (journal) {
        journal->write("host", {{"method", method}, {"class", className}});
    }
    return true;
}

void RecordingHostBridge::markMissing(const std::string& className, const std::string& method) {
    m_missing.emplace_back(className, method);
}

} // namespace engine
