#pragma once

#include "platform/headless/Explorer.h"

#include <cstdint>
#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace engine::headless {

class ScriptPlayer;

// `salon --headless --soak MINUTES`: long play in every activity there is, watching for
// what grows. First the screens are crawled from the splash on, each target tried in turn,
// until one screen leads to two or more screens not seen before: that is the activity
// select screen, and those screens are the activities (so an activity added later is
// soaked without a change here). Then each activity in turn gets MINUTES simulated minutes
// of monkey play that stays on it (no back key; when the game leaves it anyway, the way
// back is taken and the time away does not count). At every simulated minute the node
// count of the activity's tree and the process's resident memory are measured; the run
// fails when either grows after the warm-up (GrowthCheck: the first minutes set the
// baseline, a later rise or a steady climb fails). Figures and verdicts go to standard
// error.
class Soak {
public:
    struct Options {
        std::uint64_t minutes = 60;
        std::uint32_t seed = 1;
        double hangSeconds = 120;
    };

    Soak(Engine& engine, ScriptPlayer& player, Options options);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // True when every activity held steady.
    bool run();

    // Minutes that only set the baseline: a tenth of the run, from 2 to 5.
    static std::uint64_t warmupMinutes(std::uint64_t minutes);

private:
    // Crawls until the activity select screen is found; returns the activities.
    std::set<std::string> discover();
    bool reach(const std::string& screen);
    bool soak(const std::string& activity);

    Engine& m_engine;
    Options m_options;
    Explorer m_explorer;
    int m_logSink = 0;
};

} // namespace engine::headless
