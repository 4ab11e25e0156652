#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine::headless {

// The ways between screens a run has seen: from screen A, touching the target with key K
// (or the back key, kBack) led to screen B. The newest sighting of a way wins, so a target
// that now leads elsewhere is learnt again. Screens are named as the journal names them.
class SceneRoutes {
public:
    static constexpr const char* kBack = "<back>";

    void learn(const std::string& from, const std::string& key, const std::string& to);
    // The way no longer leads anywhere (tried, and the screen stayed).
    void forget(const std::string& from, const std::string& key);
    // The first step (a target key or kBack) of a shortest known way from `from` to `to`;
    // empty when none is known or they are the same screen.
    std::optional<std::string> firstStep(const std::string& from, const std::string& to) const;
    // The screen `key` led to from `from`, when known.
    std::optional<std::string> leadsTo(const std::string& from, const std::string& key) const;
    const std::set<std::string>& screens() const { return m_screens; }
    void note(const std::string& screen) { m_screens.insert(screen); }

private:
    std::map<std::string, std::map<std::string, std::string>> m_ways; // from -> key -> to
    std::set<std::string> m_screens;
};

} // namespace engine::headless
