#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchPhase.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
class RecordingAudioEngine;
}

namespace salon::test {

// A fresh engine on the headless platform for one test: a window (frame) of the chosen
// size, the asset pack (plus any extra folders, searched first), a captured log and
// journal, audio that records what is played (names resolved against the asset pack, so
// a misspelt sound is a warning), the virtual clock, touch input at design points and
// node searches over the running scene.
//
// Design point (X, Y) is window point (W/768·X, H/1024·Y) with W, H the window size the
// director reports; each touch phase is queued and followed by one frame.
class Harness {
public:
    explicit Harness(engine::Size window = {768.f, 1024.f},
                     std::vector<std::string> extraAssetDirs = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *m_engine; }
    engine::Director& director();
    engine::RecordingAudioEngine& audio() { return *m_audio; }

    // Starts the scene at once (no frame is run).
    void runScene(engine::Scene* scene);
    engine::Scene* runningScene();

    void stepFrames(unsigned frames);
    // ceil(seconds · 60) frames.
    void stepSeconds(double seconds);

    // Design point to window point and to view point (what the input queue takes), and
    // window point back to design point.
    engine::Vec2 toWindow(float x, float y) const;
    engine::Vec2 toView(float x, float y);
    engine::Vec2 toDesign(engine::Vec2 window) const;

    // One phase of a finger at a window point (origin bottom-left), then one frame.
    void touchAt(engine::TouchPhase phase, engine::Vec2 window, int finger = 0);

    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    void touchCancel(float x, float y, int finger = 0);
    // down, one frame, up (and its frame).
    void tap(float x, float y);
    // down, `steps` evenly spaced moves spread over `seconds`, up.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5, unsigned steps = 10);
    // The back key, then one frame.
    void back();

    // Searches of the running scene's tree, in drawing order.
    engine::Node* findByImage(const std::string& file);
    engine::Node* findByTag(int tag);
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match);
    template <class T>
    T* findByType() {
        for (engine::Node* n : findAll([](engine::Node* n) { return dynamic_cast<T*>(n); })) {
            return dynamic_cast<T*>(n);
        }
        return nullptr;
    }

    // Every log line so far, and those that are warnings.
    const std::vector<std::string>& logLines() const { return m_log; }
    std::vector<std::string> warnings() const;
    // The journal's JSON lines so far.
    std::string journalText() const { return m_journal.str(); }

private:
    void queue(engine::TouchPhase phase, float x, float y, int finger);

    std::vector<std::string> m_log;
    std::ostringstream m_journal;
    std::unique_ptr<engine::Engine> m_engine;
    engine::RecordingAudioEngine* m_audio = nullptr;
};

} // namespace salon::test
