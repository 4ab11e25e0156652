#pragma once

#include "engine/core/Geometry.h"
#include "platform/headless/Script.h"
#include "platform/launch/HostEntryPoints.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
class FrameCapture;
class Scene;
enum class TouchPhase;
struct TouchPoint;
} // namespace engine

namespace engine::headless {

class FrameCheck;

// Plays a script against a running engine, acting as the host: it creates the surface,
// steps exact 1/60 s frames, feeds the fingers, the back key, the lifecycle calls and the
// host's callbacks, and journals each change of the running scene.
class ScriptPlayer {
public:
    struct Setup {
        HostEntryPoints host;
        int surfaceWidth = 768;
        int surfaceHeight = 1024;
        // May be null: `shot` then writes nothing and says so.
        FrameCapture* capture = nullptr;
        std::string shotsDir; // empty: the current folder
        // Not owned; given, every frame is checked with it after it runs.
        FrameCheck* frameCheck = nullptr;
    };

    ScriptPlayer(Engine& engine, Setup setup);

    // The surface is created (renderer initialisation) and the first frame runs, as a
    // host does as soon as its surface exists.
    void start();
    // Runs the commands in order until `quit`, the end of the script, or the game ending
    // the director.
    void play(const Script& script);
    // Runs one command.
    void run(const ScriptCommand& command);

    // Steps `count` frames; stops early when the director has ended.
    void advance(std::uint64_t count);
    bool finished() const { return m_finished; }
    // A `shot` whose picture could not be written; it ended the run.
    bool shotFailed() const { return m_shotFailed; }

    // The view point (frame pixels, origin top-left) of a design point.
    Vec2 designToView(double x, double y) const;

private:
    void frame();
    // One event set of the given fingers (ids and view points), then one frame.
    void touch(TouchPhase phase, const std::vector<TouchPoint>& points);
    void touch(TouchPhase phase, int finger, Vec2 view);
    void drag(const ScriptCommand& command);
    void shot(const std::string& name);
    // The picture could not be written: said once, and the run stops as it does when the
    // journal cannot be written, so a run missing its pictures never reports success.
    void shotNotWritten(const std::string& text);
    void dump();
    void noteScene();
    void warn(const std::string& text);

    Engine& m_engine;
    Setup m_setup;
    // Where each finger last was, for `cancel`; ids are 0..kMaxFingerId.
    std::map<int, Vec2> m_fingers;
    const Scene* m_scene = nullptr;
    bool m_finished = false;
    bool m_shotFailed = false;
};

} // namespace engine::headless
