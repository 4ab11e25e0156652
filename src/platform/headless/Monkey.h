#pragma once

#include "platform/headless/Explorer.h"
#include "platform/headless/GrowthCheck.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Engine;
class FrameCapture;
} // namespace engine

namespace engine::headless {

class FrameCheck;
class ScriptPlayer;

// `salon --headless --monkey N`: N events drawn at random from the seed, played on the
// running game as a player would (see MonkeyEvents), steering through every screen it can
// reach: after a while on one screen it follows the ways it has learnt to the screen
// entered least often, so the select screen's icons lead it into every activity there is.
// Every `drawEvery` events the frame is drawn (when a FrameCapture exists), so the renderer
// meets whatever the game holds.
//
// It fails on a log line that reports an assertion, and on a node count that keeps growing
// on one screen (GrowthCheck per screen); a crash or a sanitizer report ends the process
// anyway, and a step that hangs trips the watchdog. Messages and the last events played
// (as script lines) go to standard error; the game's own log goes to the journal, if any.
class Monkey {
public:
    struct Options {
        std::uint64_t events = 0;
        std::uint32_t seed = 1;
        std::uint64_t drawEvery = 50; // 0: never draw
        double hangSeconds = 120;     // real time one event may take
        // Not owned; given, each frame drawn is checked with it instead.
        FrameCheck* frameCheck = nullptr;
    };

    Monkey(Engine& engine, ScriptPlayer& player, FrameCapture* capture, Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // True when every check held.
    bool run();

    // Growth limits of the node count of one screen: the peak of its first 500 events is
    // the baseline, and the lowest count of each 200 events may exceed that by half and 300
    // nodes, or climb by 300 over the last 50 such blocks (10,000 events). A burst of
    // particles that dies down within a block (scissors dragged fast) is no growth.
    static constexpr GrowthCheck::Limits kNodeLimits{
        .warmup = 500, .slack = 300.0, .ratio = 0.5, .block = 200, .window = 50};

private:
    // Time to move on: towards the screen entered least often that a known way leads to.
    void steer();
    void draw();
    bool fail(const std::string& why) const;
    std::string summary() const;

    Engine& m_engine;
    FrameCapture* m_capture;
    Options m_options;
    Explorer m_explorer;
    int m_logSink = 0;
    std::string m_assertion; // the first log line reporting one
    std::uint64_t m_warnings = 0;
    std::uint64_t m_draws = 0;
    std::map<std::string, GrowthCheck> m_nodes;
    std::map<std::string, std::size_t> m_peakNodes;
    std::uint64_t m_visitEvents = 0; // events on the current screen this visit
    std::uint64_t m_visitBudget = 0;
    std::uint64_t m_steps = 0; // steering steps that reached another screen
};

} // namespace engine::headless
