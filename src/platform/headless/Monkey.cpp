/*
 * Plays random events on the running game and checks its health after each one. run() is the loop:
 * each turn either lets the explorer play one event or calls steer() to head for another screen,
 * then samples the node count, looks at what the log sink noted and, at intervals, draws. The sink
 * set up by the constructor shares its findings through members, and the destructor takes it off
 * the log again. A failed node or log check leaves the loop through fail(); otherwise summary() is
 * printed.
 */
#include "platform/headless/Monkey.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/Watchdog.h"
#include "platform/launch/FrameCapture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <vector>

namespace engine::headless {

namespace {

bool reportsAssertion(const std::string& line) {
    std::string lower(line);
    // Lower-casing makes "Assertion" and "ASSERT" match alike. The lambda takes unsigned char
    // because std::tolower is undefined for negative values, which bytes outside ASCII can be in a
    // plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("assert") != std::string::npos;
}

// Five seconds on a screen before steering away: its buttons take up to four to wake.
constexpr std::uint64_t kSettleFrames = 300;
// Frames a steering step waits for the screen it leads to.
constexpr std::uint64_t kPatience = 600;

} // namespace

// The seed is widened to 64 bits before the multiplication, which wraps; seed 0 gives the explorer
// 1. The sink captures this object, so it must not outlive it.
Monkey::Monkey(Engine& engine, ScriptPlayer& player, FrameCapture* capture, Options options)
    : m_engine(engine), m_capture(capture), m_options(options),
      m_explorer(engine, player, std::uint64_t(options.seed) * 0x9E3779B97F4A7C15ull + 1) {
    // The game's log would flood standard error: it is watched here instead (and still
    // reaches the journal, when there is one, through the runner's own sink).
    m_logSink = engine.log().addSink([this](const std::string& line) {
        // Only the first assertion is kept, and the sink merely notes it: run() fails once the
        // event that logged it has been played.
        if (m_assertion.empty() && reportsAssertion(line)) {
            m_assertion = line;
        }
        // Adds 1 when the line begins with "warning:"; rfind from position 0 tests the start
        // alone.
        m_warnings += line.rfind("warning:", 0) == 0;
    });
}

Monkey::~Monkey() {
    m_engine.log().removeSink(m_logSink);
}

// Returns false in every case, so run() can report and end in one statement.
bool Monkey::fail(const std::string& why) const {
    std::fprintf(stderr, "salon: monkey: FAILED after %llu events: %s\n",
                 static_cast<unsigned long long>(m_explorer.events()), why.c_str());
    std::fprintf(stderr, "salon: monkey: the last events played:\n");
    for (const std::string& line : m_explorer.trace()) {
        std::fprintf(stderr, "    %s\n", line.c_str());
    }
    std::fprintf(stderr, "salon: monkey: run again with --monkey %llu --seed %u\n",
                 static_cast<unsigned long long>(m_options.events), m_options.seed);
    return false;
}

void Monkey::steer() {
    const std::string here = m_explorer.screen();
    std::vector<std::pair<std::uint64_t, std::string>> goals;
    for (const std::string& s : m_explorer.routes().screens()) {
        if (s != here) {
            const auto v = m_explorer.visits().find(s);
            goals.emplace_back(v == m_explorer.visits().end() ? 0 : v->second, s);
        }
    }
    // Pairs sort by times entered, then by name, so ties are settled the same way each time. With
    // a entered 3 times, b once and c never, the order tried is c, b, a; if no way to c is known,
    // b is chosen.
    std::sort(goals.begin(), goals.end());
    for (const auto& goal : goals) {
        if (m_explorer.routes().firstStep(here, goal.second)) {
            // One goal is tried per call, whether or not the step gets anywhere. When no goal has
            // a known way, the call does nothing.
            m_steps += m_explorer.stepTowards(goal.second, kPatience);
            return;
        }
    }
}

// Needs a capture unless a FrameCheck is given; run() calls it only when there is a capture.
void Monkey::draw() {
    const Director& d = m_engine.director();
    std::string error;
    if (m_options.frameCheck) {
        // The result is not used here: the FrameCheck remembers a failure and the runner asks for
        // it after the run, so a differing frame does not stop the monkey.
        m_options.frameCheck->check(d.getRunningScene(), d.getFrameSize(),
                                    "frame " + std::to_string(d.frameCount()));
        ++m_draws;
    } else if (m_capture->draw(d.getRunningScene(), d.getFrameSize(), error)) {
        ++m_draws;
    }
}

bool Monkey::run() {
    Watchdog watchdog(m_options.hangSeconds, "run again with --monkey " +
                                                 std::to_string(m_options.events) + " --seed " +
                                                 std::to_string(m_options.seed));
    // A generator of its own, so drawing a budget does not shift the explorer's random sequence.
    std::mt19937 budgets(m_options.seed);
    const auto newBudget = [&] {
        m_visitEvents = 0;
        m_visitBudget = std::uniform_int_distribution<std::uint64_t>(100, 500)(budgets);
    };
    newBudget();
    std::string screen = m_explorer.screen();
    // At least 1, since the progress test below divides by it. 25 events give 2, so a line is
    // printed after every second event.
    const std::uint64_t tenth = std::max<std::uint64_t>(1, m_options.events / 10);
    for (std::uint64_t i = 0; i < m_options.events && !m_explorer.finished(); ++i) {
        watchdog.step("event " + std::to_string(i + 1));
        // Both must hold: enough events played in this visit and enough frames passed on this
        // screen.
        if (m_visitEvents >= m_visitBudget && m_explorer.framesOnScreen() >= kSettleFrames) {
            steer();
            // A budget of 200 reached at a count of 200 becomes 250, which leaves room for random
            // play before the next try. If the step did change the screen, newBudget() below
            // replaces this value.
            m_visitBudget += 50; // a way that failed is not tried again at once
        } else {
            m_explorer.playRandom(MonkeyEvents::Mode::Roam);
        }
        ++m_visitEvents;
        if (m_explorer.screen() != screen) {
            screen = m_explorer.screen();
            newBudget();
        }

        const std::size_t nodes = m_explorer.nodeCount();
        // The screen name was refreshed above, so the sample counts for the screen the event ended
        // on. The check is made once per name and kept across visits, so growth that builds up
        // over many returns to a screen is seen too.
        auto check = m_nodes.try_emplace(screen, kNodeLimits).first;
        check->second.add(static_cast<double>(nodes));
        m_peakNodes[screen] = std::max(m_peakNodes[screen], nodes);
        if (check->second.failed()) {
            return fail("the node count of " + screen + " keeps growing (" +
                        check->second.report() + ")");
        }
        if (!m_assertion.empty()) {
            return fail("the log reports an assertion: " + m_assertion);
        }
        // The test for 0 must come before the modulo, which would otherwise divide by zero.
        if (m_capture && m_options.drawEvery > 0 && (i + 1) % m_options.drawEvery == 0) {
            draw();
        }
        if (const unsigned long long done = i + 1; done % tenth == 0) {
            std::fprintf(stderr, "salon: monkey: %llu events, %llu frames, on %s\n", done,
                         static_cast<unsigned long long>(m_explorer.frames()), screen.c_str());
        }
    }
    std::fputs(summary().c_str(), stderr);
    return true;
}

std::string Monkey::summary() const {
    // Counts 60 frames to a second of play: 432,000 frames are 2 hours.
    const double hours = static_cast<double>(m_explorer.frames()) / 60.0 / 3600.0;
    char head[256];
    std::snprintf(head, sizeof head,
                  "salon: monkey: %llu events (seed %u) in %llu frames (%.2f h of play), %llu "
                  "frames drawn, %llu warnings logged: every check held\n",
                  static_cast<unsigned long long>(m_explorer.events()), m_options.seed,
                  static_cast<unsigned long long>(m_explorer.frames()), hours,
                  static_cast<unsigned long long>(m_draws),
                  static_cast<unsigned long long>(m_warnings));
    std::string text = head;
    text += "salon: monkey: screens entered (times, peak nodes):";
    for (const auto& [name, times] : m_explorer.visits()) {
        // Peaks are sampled only after an event, so a screen entered and left within one event may
        // have none and shows 0.
        const auto peak = m_peakNodes.find(name);
        text += " " + name + " " + std::to_string(times) + "/" +
                std::to_string(peak == m_peakNodes.end() ? 0 : peak->second);
    }
    text += "\n";
    return text;
}

} // namespace engine::headless
