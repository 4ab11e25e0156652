/*
 * Keeps the screens as a directed graph in nested maps and searches it for routes. Edges come from
 * learn, which replaces an older target under the same key, and firstStep walks them breadth
 * first. It hands back just the opening key of the route, so following a longer way takes a new
 * query from each screen reached.
 */
#include "platform/headless/SceneRoutes.h"

#include <deque>

namespace engine::headless {

void SceneRoutes::learn(const std::string& from, const std::string& key, const std::string& to) {
    if (from == to) {
        return;
    }
    m_ways[from][key] = to;
    m_screens.insert(from);
    m_screens.insert(to);
}

// The screens stay in m_screens even when their last way is erased.
void SceneRoutes::forget(const std::string& from, const std::string& key) {
    if (const auto ways = m_ways.find(from); ways != m_ways.end()) {
        ways->second.erase(key);
    }
}

std::optional<std::string> SceneRoutes::leadsTo(const std::string& from,
                                                const std::string& key) const {
    const auto ways = m_ways.find(from);
    if (ways == m_ways.end()) {
        return std::nullopt;
    }
    const auto way = ways->second.find(key);
    return way == ways->second.end() ? std::nullopt : std::optional<std::string>(way->second);
}

std::optional<std::string> SceneRoutes::firstStep(const std::string& from,
                                                  const std::string& to) const {
    if (from == to) {
        return std::nullopt;
    }
    // Breadth first, remembering for each screen reached the step taken out of `from`.
    std::map<std::string, std::string> firstSteps;
    std::deque<std::string> queue{from};
    firstSteps[from] = {};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        const auto ways = m_ways.find(at);
        if (ways == m_ways.end()) {
            continue;
        }
        for (const auto& [key, next] : ways->second) {
            // firstSteps doubles as the visited set, so a loop such as A to B and back to A ends.
            if (firstSteps.count(next)) {
                continue;
            }
            // With A to B by k1 and B to C by k2, B is stored with k1, and reaching C from B
            // returns k1.
            const std::string step = at == from ? key : firstSteps[at];
            if (next == to) {
                return step;
            }
            firstSteps[next] = step;
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

} // namespace engine::headless
