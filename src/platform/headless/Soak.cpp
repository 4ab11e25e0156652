/*
 * Plays each activity for a long simulated time and fails when its node count or the process's
 * memory keeps growing. run() first has discover() crawl the screens to learn which activities
 * exist, then calls reach() to get to each one and soak() to play and measure it. All three work
 * through the one m_explorer, so the current screen, the frame count and the ways already learned
 * carry over from one phase to the next. A failing activity does not stop the others from being
 * tried.
 */
#include "platform/headless/Soak.h"

#include "engine/Engine.h"
#include "platform/headless/GrowthCheck.h"
#include "platform/headless/ResidentMemory.h"
#include "platform/headless/Watchdog.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

namespace engine::headless {

namespace {

// At 60 frames a second this is one minute; the 300 and 480 below are 5 and 8 seconds.
constexpr std::uint64_t kMinuteFrames = 3600;
// Long enough for any screen's buttons to wake (four seconds in the activities).
constexpr std::uint64_t kSettleFrames = 300;
// How long a tried target may take to lead elsewhere (an animation first).
constexpr std::uint64_t kPatience = 480;
// Bounds of the crawl: screens visited and targets tried.
constexpr int kMaxCrawledScreens = 12;
// Counted over the whole crawl, not per screen.
constexpr int kMaxTries = 400;

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

// The seed is widened to 64 bits before the multiplication, which then wraps without harm as
// unsigned arithmetic; the same seed gives the explorer the same number.
Soak::Soak(Engine& engine, ScriptPlayer& player, Options options)
    : m_engine(engine), m_options(options),
      m_explorer(engine, player, std::uint64_t(options.seed) * 0x9E3779B97F4A7C15ull + 2) {
    // The game's own log is not the soak's business (a journal still gets it).
    m_logSink = engine.log().addSink([](const std::string&) {});
}

// The sink was added to the engine's log, which outlives this object, so it is taken out again by
// its id.
Soak::~Soak() {
    m_engine.log().removeSink(m_logSink);
}

std::uint64_t Soak::warmupMinutes(std::uint64_t minutes) {
    // Integer division, then clamped: 10 minutes give 1, raised to 2; 30 give 3; 60 give 6,
    // lowered to 5.
    return std::clamp<std::uint64_t>(minutes / 10, 2, 5);
}

// A breadth-first crawl. `seen` holds every screen name met so far, `crawled` those whose targets
// have been tried, and `fresh` what the current screen alone led to for the first time. If the
// splash leads only to a menu, `fresh` has one entry and the crawl goes on; if the menu then leads
// to two new screens, those two are returned.
std::set<std::string> Soak::discover() {
    std::set<std::string> seen{m_explorer.screen()};
    std::set<std::string> crawled;
    std::deque<std::string> frontier{m_explorer.screen()};
    int tries = 0;
    while (!frontier.empty() && int(crawled.size()) < kMaxCrawledScreens && tries < kMaxTries &&
           !m_explorer.finished()) {
        const std::string screen = frontier.front();
        frontier.pop_front();
        // A screen that cannot be reached is dropped for good, as only names not yet in `seen` are
        // put in the queue.
        if (crawled.count(screen) || !reach(screen)) {
            continue;
        }
        crawled.insert(screen);
        std::set<std::string> tried;
        std::set<std::string> fresh;
        for (;;) {
            // The last target may have led away, so the crawl returns before trying the next one.
            // If there is no way back, what was found so far still counts below.
            if (m_explorer.screen() != screen && !reach(screen)) {
                break;
            }
            // Collected anew each round because the screen may have changed, and matched by key,
            // so a target that has moved is not tried twice.
            const auto targets = m_explorer.targets();
            const auto next = std::find_if(targets.begin(), targets.end(),
                                           [&](const auto& t) { return !tried.count(t.key); });
            // The order matters: `tries` goes up only when there is a target left to try.
            if (next == targets.end() || ++tries > kMaxTries) {
                break;
            }
            tried.insert(next->key);
            if (m_explorer.tryTarget(*next, kPatience) && !seen.count(m_explorer.screen())) {
                seen.insert(m_explorer.screen());
                fresh.insert(m_explorer.screen());
                frontier.push_back(m_explorer.screen());
            }
        }
        if (fresh.size() >= 2) {
            return fresh;
        }
    }
    // No select screen: every screen found but the first gets its soak.
    seen.erase(crawled.empty() ? std::string() : *crawled.begin());
    return seen;
}

// Makes up to 8 attempts, each one letting the current screen settle and then taking a known step
// or the back key, so a target several screens away uses several attempts. When already there it
// only waits for the screen to settle.
bool Soak::reach(const std::string& screen) {
    // Known ways first; the back key teaches new ones when none is known.
    for (int attempt = 0; attempt < 8 && m_explorer.screen() != screen; ++attempt) {
        while (m_explorer.framesOnScreen() < kSettleFrames && !m_explorer.finished()) {
            m_explorer.play({"wait", {MonkeyEvents::frames(kSettleFrames)}, ""});
        }
        if (!m_explorer.stepTowards(screen, kPatience)) {
            MonkeyEvents::Event back{"back", {}, SceneRoutes::kBack};
            ScriptCommand c;
            c.kind = CommandKind::Back;
            // The back key steps no frame by itself, so the wait is part of the same event and
            // gives the game time to change screens.
            back.commands = {c, MonkeyEvents::frames(kPatience)};
            m_explorer.play(back);
        }
    }
    while (m_explorer.screen() == screen && m_explorer.framesOnScreen() < kSettleFrames &&
           !m_explorer.finished()) {
        m_explorer.play({"wait", {MonkeyEvents::frames(kSettleFrames)}, ""});
    }
    // Compared again because the screen may have changed during the settling wait.
    return m_explorer.screen() == screen;
}

// Only time spent on the activity counts towards its minutes. An event that starts there but ends
// elsewhere adds nothing to `played`; the next turn of the loop counts the departure and goes
// back.
bool Soak::soak(const std::string& activity) {
    Watchdog watchdog(m_options.hangSeconds, "run again with --soak " +
                                                 std::to_string(m_options.minutes) + " --seed " +
                                                 std::to_string(m_options.seed));
    const std::uint64_t warmup = warmupMinutes(m_options.minutes);
    GrowthCheck nodes({static_cast<std::size_t>(warmup), 50.0, 0.1});
    GrowthCheck memory({static_cast<std::size_t>(warmup), 16.0 * 1024 * 1024, 0.05});
    std::uint64_t played = 0;
    std::uint64_t left = 0;
    std::vector<std::string> figures;
    for (std::uint64_t minute = 1; minute <= m_options.minutes && !m_explorer.finished();
         ++minute) {
        // One watchdog step covers a whole simulated minute, including any trips back, so
        // hangSeconds has to be enough real time for all of that.
        watchdog.step(activity + ", minute " + std::to_string(minute));
        // The goal is cumulative, so overshoot carries over: if minute 1 ends at 3700 frames,
        // minute 2 needs only 3500 more to reach 7200.
        while (played < minute * kMinuteFrames && !m_explorer.finished()) {
            if (m_explorer.screen() != activity) {
                ++left;
                if (!reach(activity)) {
                    std::fprintf(stderr, "salon: soak: %s: cannot find the way back\n",
                                 activity.c_str());
                    return false;
                }
                continue;
            }
            const std::uint64_t before = m_explorer.frames();
            m_explorer.playRandom(MonkeyEvents::Mode::Stay);
            if (m_explorer.screen() == activity) {
                played += m_explorer.frames() - before;
            }
        }
        // `played` grows only when an event ends on the activity, so once the minute is full the
        // explorer is still there and the count is of that activity's tree.
        const std::size_t count = m_explorer.nodeCount();
        const std::size_t resident = ResidentMemory::bytes();
        nodes.add(static_cast<double>(count));
        memory.add(static_cast<double>(resident));
        std::fprintf(stderr, "salon: soak: %s minute %llu: %zu nodes, %.1f MB resident\n",
                     activity.c_str(), static_cast<unsigned long long>(minute), count,
                     megabytes(resident));
    }
    const bool ok = !nodes.failed() && !memory.failed();
    std::fprintf(stderr,
                 "salon: soak: %s: %s after %llu simulated minutes (left and re-entered %llu "
                 "times); nodes: %s; resident memory: %s\n",
                 activity.c_str(), ok ? "steady" : "FAILED, it keeps growing",
                 static_cast<unsigned long long>(m_options.minutes),
                 static_cast<unsigned long long>(left), nodes.report().c_str(),
                 memory.report(1024.0 * 1024.0, " MB").c_str());
    if (!ok) {
        for (const std::string& line : m_explorer.trace()) {
            std::fprintf(stderr, "    %s\n", line.c_str());
        }
    }
    return ok;
}

bool Soak::run() {
    const std::set<std::string> activities = discover();
    std::string names;
    for (const std::string& a : activities) {
        names += " " + a;
    }
    std::fprintf(stderr, "salon: soak: %zu activities:%s\n", activities.size(), names.c_str());
    // Without this test the loop below would have nothing to do and the run would count as a
    // success.
    if (activities.empty()) {
        std::fprintf(stderr, "salon: soak: no activity found\n");
        return false;
    }
    bool ok = true;
    for (const std::string& activity : activities) {
        if (!reach(activity)) {
            std::fprintf(stderr, "salon: soak: %s: cannot be reached\n", activity.c_str());
            ok = false;
            continue;
        }
        // soak() stands on the left of && so that it runs even after an earlier activity failed;
        // the other way round it would be skipped.
        ok = soak(activity) && ok;
    }
    std::fprintf(stderr, "salon: soak: %s\n", ok ? "every activity held steady" : "FAILED");
    return ok;
}

} // namespace engine::headless
