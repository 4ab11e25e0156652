#pragma once

#include "platform/headless/MonkeyEvents.h"
#include "platform/headless/SceneRoutes.h"
#include "platform/headless/TouchTargets.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::headless {

class ScriptPlayer;

// Plays monkey events on a running game through the script player and keeps track of the
// screens: which one runs, how often each was entered, how long the current one has run,
// and the ways between them it has seen. A screen change is put down to the last event
// aimed at a target (or the back key) on the screen before, if it came within ten seconds:
// the game often changes screens only after an animation.
class Explorer {
public:
    static constexpr std::size_t kTraceLines = 40;

    Explorer(Engine& engine, ScriptPlayer& player, std::uint64_t seed);

    const std::string& screen() const { return m_screen; }
    std::uint64_t framesOnScreen() const;
    std::uint64_t frames() const;
    std::uint64_t events() const { return m_events; }
    const std::map<std::string, std::uint64_t>& visits() const { return m_visits; }
    const SceneRoutes& routes() const { return m_routes; }
    // What a player could touch now (window points).
    std::vector<TouchTarget> targets() const;
    // Nodes in the running scene's tree.
    std::size_t nodeCount() const;
    // The game ended the director: nothing more can be played.
    bool finished() const;
    // The last events played, as script lines, oldest first.
    const std::deque<std::string>& trace() const { return m_trace; }

    // Plays one event drawn at random.
    void playRandom(MonkeyEvents::Mode mode);
    // Plays `event`; what it was aimed at is credited with a screen change that follows.
    void play(const MonkeyEvents::Event& event);
    // Taps `target` and waits up to `patience` frames for another screen: true when one
    // came (the way is learnt), false when the screen stayed.
    bool tryTarget(const TouchTarget& target, std::uint64_t patience);
    // One step along a known way towards `goal` (tapping its target, or the back key), then
    // up to `patience` frames for the screen to change. False when no way is known, its
    // target is not on screen, or the screen stayed (the way is forgotten).
    bool stepTowards(const std::string& goal, std::uint64_t patience);

private:
    bool waitForChange(std::uint64_t patience);
    void noteScreen();

    Engine& m_engine;
    ScriptPlayer& m_player;
    MonkeyEvents m_random;
    SceneRoutes m_routes;
    std::map<std::string, std::uint64_t> m_visits;
    std::string m_screen;
    std::uint64_t m_screenSince = 0; // frame the current screen came
    std::uint64_t m_events = 0;
    // The last aimed event on this screen: credited with the next screen change.
    std::string m_lastKey;
    std::uint64_t m_lastKeyFrame = 0;
    std::deque<std::string> m_trace;
};

} // namespace engine::headless
