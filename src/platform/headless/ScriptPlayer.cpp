/*
 * Carries out parsed script commands one after another against a live engine. play() hands each
 * command to run(), which queues touches, calls the host's entry points or steps time. Every frame
 * goes through frame(), which runs the director, journals a scene change, checks the result and
 * decides whether the run is over. That decision is kept in m_finished, which play(), advance()
 * and drag() test before going on and which nothing here resets. start() belongs before the first
 * play(), since it initialises the renderer and journals a scene that is already current.
 */
#include "platform/headless/ScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/DesignSpace.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/SceneName.h"
#include "platform/headless/TreeDump.h"
#include "platform/headless/VirtualClock.h"
#include "platform/launch/FrameCapture.h"

#include <cstdio>
#include <filesystem>

namespace engine::headless {

namespace {

// Down reaches Began through the default branch, and so would any kind that is not a touch, so
// callers must pass only Down, Move, Up or Cancel.
TouchPhase phaseOf(CommandKind kind) {
    switch (kind) {
    case CommandKind::Move:
        return TouchPhase::Moved;
    case CommandKind::Up:
        return TouchPhase::Ended;
    case CommandKind::Cancel:
        return TouchPhase::Cancelled;
    default:
        return TouchPhase::Began;
    }
}

} // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, Setup setup)
    : m_engine(engine), m_setup(std::move(setup)) {}

void ScriptPlayer::start() {
    if (m_setup.host.rendererInit) {
        m_setup.host.rendererInit(m_setup.surfaceWidth, m_setup.surfaceHeight);
    }
    // A scene run at launch may already be current; journal it before its first frame.
    noteScene();
    frame();
}

void ScriptPlayer::play(const Script& script) {
    for (const ScriptCommand& command : script.commands()) {
        if (m_finished) {
            break;
        }
        run(command);
    }
}

// Host callbacks are optional: a command whose callback is not set does nothing. The back key, the
// host commands, shot and dump step no frame here, so a script needs a wait or frames after them
// to let the game run on.
void ScriptPlayer::run(const ScriptCommand& c) {
    const HostEntryPoints& host = m_setup.host;
    switch (c.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
        // A wait was already turned into whole frames when it was parsed, so both kinds are the
        // same here.
        advance(c.frames);
        break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
        touch(phaseOf(c.kind), c.finger, designToView(c.x, c.y));
        break;
    case CommandKind::Cancel:
        // A cancel has no coordinates of its own and reuses the finger's last place. For an id not
        // used before, operator[] inserts a default Vec2 and that is what gets sent.
        touch(TouchPhase::Cancelled, c.finger, m_fingers[c.finger]);
        break;
    case CommandKind::Touches: {
        std::vector<TouchPoint> points;
        for (const ScriptFinger& f : c.fingers) {
            points.push_back({f.id, designToView(f.x, f.y)});
        }
        // All fingers go out in one set and share one frame; separate `down` lines would land a
        // frame apart.
        touch(phaseOf(c.phase), points);
        break;
    }
    case CommandKind::Tap:
        // Each touch() steps its own frame, so the game sees the press and the release in
        // different frames and a tap costs two.
        touch(TouchPhase::Began, 0, designToView(c.x, c.y));
        touch(TouchPhase::Ended, 0, designToView(c.x, c.y));
        break;
    case CommandKind::Drag:
        drag(c);
        break;
    case CommandKind::Back:
        m_engine.director().sendBackKey();
        break;
    case CommandKind::Pause:
        if (host.enterBackground) {
            host.enterBackground();
        }
        break;
    case CommandKind::Resume:
        if (host.enterForeground) {
            host.enterForeground();
        }
        break;
    case CommandKind::SurfaceLost:
        if (host.rendererInit) {
            host.rendererInit(m_setup.surfaceWidth, m_setup.surfaceHeight);
        }
        break;
    case CommandKind::HostScale:
        if (host.scaleMyView) {
            host.scaleMyView(c.text);
        }
        break;
    case CommandKind::HostAdAvailable:
        if (host.adAvailable) {
            host.adAvailable();
        }
        break;
    case CommandKind::HostVideoShown:
        if (host.adVideoShown) {
            host.adVideoShown();
        }
        break;
    case CommandKind::Shot:
        shot(c.text);
        break;
    case CommandKind::Dump:
        dump();
        break;
    case CommandKind::Quit:
        m_finished = true;
        break;
    }
}

// frame() may set m_finished, so it is tested again before each step. A count of 0 steps nothing.
void ScriptPlayer::advance(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count && !m_finished; ++i) {
        frame();
    }
}

Vec2 ScriptPlayer::designToView(double x, double y) const {
    const Director& director = m_engine.director();
    // Two conversions: design points to window points for the current window size, then to the
    // top-left based view coordinates that queueTouches() is given.
    return director.convertToUI(designToWindow(x, y, director.getWinSize()));
}

void ScriptPlayer::frame() {
    // The virtual clock: every frame is exactly 1/60 s, whatever interval the game set.
    m_engine.director().mainLoop(VirtualClock::kFrameSeconds);
    // Must follow mainLoop(), so that a scene change made during this frame is journaled with it
    // and not one frame later.
    noteScene();
    if (m_setup.frameCheck) {
        const Director& d = m_engine.director();
        m_setup.frameCheck->check(d.getRunningScene(), d.getFrameSize(),
                                  "frame " + std::to_string(d.frameCount()));
    }
    // A journal that can no longer be written ends the run: what follows would be lost.
    if (m_engine.director().hasEnded() || m_engine.journal().failed()) {
        m_finished = true;
    }
}

void ScriptPlayer::touch(TouchPhase phase, const std::vector<TouchPoint>& points) {
    for (const TouchPoint& p : points) {
        // Places are kept even after the finger lifts, which is what lets a later `cancel` find
        // one.
        m_fingers[p.id] = p.view;
    }
    // Queued before the frame is stepped, so that this very frame can deliver the touches.
    m_engine.director().queueTouches(phase, points);
    frame();
}

void ScriptPlayer::touch(TouchPhase phase, int finger, Vec2 view) {
    touch(phase, std::vector<TouchPoint>{TouchPoint{finger, view}});
}

// Takes one frame for the press, the frames of the moves, then one for the release. With 10 frames
// and 4 moves, `due` is 3, 5, 8, 10, so the steps are 3, 2, 3, 2 and the whole drag lasts 12
// frames. With 2 frames and 4 moves, each step is 1, so the moves take 4 frames instead of 2.
void ScriptPlayer::drag(const ScriptCommand& c) {
    touch(TouchPhase::Began, 0, designToView(c.x, c.y));
    // Move i lands at frame ceil(i * F / N) of the drag's F frames; every move gets at
    // least a frame of its own, so no move is merged with the next.
    std::uint64_t done = 0;
    for (unsigned i = 1; i <= c.moves && !m_finished; ++i) {
        // Runs from 1/N up to exactly 1, so the last move is already at the end point and the
        // release adds no jump.
        const double f = static_cast<double>(i) / c.moves;
        const Vec2 view = designToView(c.x + (c.x2 - c.x) * f, c.y + (c.y2 - c.y) * f);
        m_fingers[0] = view;
        // Not sent through touch(), which would always step exactly one frame; here advance()
        // steps as many as the move is due. That is also why m_fingers is updated by hand.
        m_engine.director().queueTouches(TouchPhase::Moved, {TouchPoint{0, view}});
        // Integer division rounded up. With no moves the loop body never runs, so there is no
        // division by zero.
        const std::uint64_t due = (c.frames * i + c.moves - 1) / c.moves;
        const std::uint64_t step = due > done ? due - done : 1;
        advance(step);
        done += step;
    }
    // touch() steps its frame without looking at m_finished, so the test has to be made here.
    if (!m_finished) {
        touch(TouchPhase::Ended, 0, designToView(c.x2, c.y2));
    }
}

// Pictures the scene as the last frame left it. Having no capture at all only warns and the script
// goes on, while a folder or picture that fails ends the run through shotNotWritten().
void ScriptPlayer::shot(const std::string& name) {
    if (m_setup.capture == nullptr) {
        warn("shot " + name +
             ": no picture written; pictures need the renderer, which comes with the desktop "
             "front end");
        return;
    }
    const std::filesystem::path dir = m_setup.shotsDir.empty() ? "." : m_setup.shotsDir;
    // A folder named on the command line need not exist yet.
    std::error_code made;
    // With the error_code overload a failure is reported in `made` instead of thrown, and a folder
    // that already exists is not an error.
    std::filesystem::create_directories(dir, made);
    if (made) {
        shotNotWritten("shot " + name + ": cannot create " + dir.string() + ": " + made.message());
        return;
    }
    const std::string path = (dir / (name + ".png")).string();
    const Size frame = m_engine.director().getFrameSize();
    std::string error;
    if (!m_setup.capture->capture(m_engine.director().getRunningScene(), frame, path, error)) {
        shotNotWritten("shot " + name + ": " + error);
    }
}

void ScriptPlayer::shotNotWritten(const std::string& text) {
    warn(text + "; the run stopped");
    m_shotFailed = true;
    m_finished = true;
}

void ScriptPlayer::dump() {
    m_engine.journal().write("tree", {{"nodes", dumpTree(m_engine.director().getRunningScene())}});
}

void ScriptPlayer::noteScene() {
    const Scene* scene = m_engine.director().getRunningScene();
    // A null scene leaves m_scene as it was, so a gap between two frames of the same scene does
    // not journal it twice. m_scene is only compared, never dereferenced.
    if (scene == nullptr || scene == m_scene) {
        return;
    }
    m_scene = scene;
    m_engine.journal().write("scene", {{"name", sceneName(scene)}});
}

void ScriptPlayer::warn(const std::string& text) {
    // The log reaches the journal; the person running the script should see it too.
    if (m_engine.journal().enabled()) {
        std::fprintf(stderr, "salon: %s\n", text.c_str());
    }
    // Passed as an argument, not as the format, because shot names and paths may contain a percent
    // sign.
    logWarning("%s", text.c_str());
}

} // namespace engine::headless
