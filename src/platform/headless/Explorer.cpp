/*
 * Plays each event command by command through the script player and, after every command, compares
 * the running scene's name with the last one noted. noteScreen is where a change is recognised: it
 * credits the route, counts the visit and restarts the screen's clock, so code that runs frames
 * must call it afterwards or the change is dated late and may go uncredited. Random play, target
 * taps and steering all go through play; waiting runs single frames past it, and so adds no events
 * or trace lines.
 */
#include "platform/headless/Explorer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "platform/headless/SceneName.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptPlayer.h"

#include <algorithm>

namespace engine::headless {

namespace {

// Ten seconds: longer than any animation between a tap and the screen it leads to.
constexpr std::uint64_t kCreditFrames = 600;

// The count includes `node` itself, which must not be null; nodeCount checks that for the root.
std::size_t countNodes(const Node* node) {
    std::size_t n = 1;
    for (const Node* child : node->getChildren()) {
        n += countNodes(child);
    }
    return n;
}

} // namespace

Explorer::Explorer(Engine& engine, ScriptPlayer& player, std::uint64_t seed)
    : m_engine(engine), m_player(player), m_random(seed) {
    noteScreen();
}

std::uint64_t Explorer::frames() const {
    return m_engine.director().frameCount();
}

std::uint64_t Explorer::framesOnScreen() const {
    return frames() - m_screenSince;
}

bool Explorer::finished() const {
    return m_player.finished();
}

std::vector<TouchTarget> Explorer::targets() const {
    const Director& d = m_engine.director();
    return TouchTargets::collect(d.getRunningScene(), d.getWinSize());
}

std::size_t Explorer::nodeCount() const {
    const Scene* scene = m_engine.director().getRunningScene();
    return scene ? countNodes(scene) : 0;
}

void Explorer::noteScreen() {
    const std::string now = sceneName(m_engine.director().getRunningScene());
    if (now == m_screen) {
        return;
    }
    // Nothing is learnt on the first call, when no screen was noted yet, nor without an aimed
    // event. A key played at frame 1000 is credited with a change up to frame 1600, but not at
    // 1601.
    if (!m_screen.empty() && !m_lastKey.empty() && frames() - m_lastKeyFrame <= kCreditFrames) {
        m_routes.learn(m_screen, m_lastKey, now);
    }
    m_routes.note(now);
    m_screen = now;
    m_screenSince = frames();
    // A key belongs to the screen it was played on; if kept, it could be credited with leaving the
    // new screen too.
    m_lastKey.clear();
    ++m_visits[now];
}

void Explorer::play(const MonkeyEvents::Event& event) {
    ++m_events;
    for (const ScriptCommand& c : event.commands) {
        if (m_player.finished()) {
            break;
        }
        // Recorded before it runs, so the trace's last line is the command in progress.
        m_trace.push_back(Script::line(c));
        if (m_trace.size() > kTraceLines) {
            m_trace.pop_front();
        }
        m_player.run(c);
        // A change within the event is the event's doing; later ones may still be.
        if (!event.key.empty() && m_lastKey != event.key) {
            m_lastKey = event.key;
            m_lastKeyFrame = frames();
        }
        noteScreen();
    }
}

void Explorer::playRandom(MonkeyEvents::Mode mode) {
    const Director& d = m_engine.director();
    std::vector<TouchTarget> shown = targets();
    if (mode == MonkeyEvents::Mode::Stay) {
        // Staying means leaving alone what has led away from here before.
        std::erase_if(shown, [&](const TouchTarget& t) {
            return m_routes.leadsTo(m_screen, t.key).has_value();
        });
    }
    play(m_random.next(shown, d.getWinSize(), mode));
}

bool Explorer::waitForChange(std::uint64_t patience) {
    // A copy, because noteScreen overwrites m_screen.
    const std::string before = m_screen;
    for (std::uint64_t i = 0; i < patience && m_screen == before && !finished(); ++i) {
        m_player.run(MonkeyEvents::frames(1));
        noteScreen();
    }
    return m_screen != before;
}

bool Explorer::tryTarget(const TouchTarget& target, std::uint64_t patience) {
    const std::string from = m_screen;
    play(MonkeyEvents::tapOn(target, m_engine.director().getWinSize()));
    return m_screen != from || waitForChange(patience);
}

bool Explorer::stepTowards(const std::string& goal, std::uint64_t patience) {
    const auto step = m_routes.firstStep(m_screen, goal);
    if (!step) {
        return false;
    }
    const std::string from = m_screen;
    if (*step == SceneRoutes::kBack) {
        MonkeyEvents::Event back{"back", {}, SceneRoutes::kBack};
        ScriptCommand c;
        c.kind = CommandKind::Back;
        back.commands.push_back(c);
        play(back);
    } else {
        const auto shown = targets();
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [&](const TouchTarget& t) { return t.key == *step; });
        // Nothing was played, so this says nothing against the way and it is kept.
        if (it == shown.end()) {
            return false;
        }
        play(MonkeyEvents::tapOn(*it, m_engine.director().getWinSize()));
    }
    // Any other screen counts as success, even when it is not the goal.
    if (m_screen != from || waitForChange(patience)) {
        return true;
    }
    m_routes.forget(from, *step);
    return false;
}

} // namespace engine::headless
