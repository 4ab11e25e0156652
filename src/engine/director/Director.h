#pragma once

#include "engine/core/DesignView.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/director/ResolutionPolicy.h"
#include "engine/touch/TouchPhase.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <variant>
#include <vector>

namespace engine {

class EngineContext;
class Scene;
class Touch;

// Runs the frame loop and owns the scene stack.
//
// One frame (mainLoop):
//   1. switch to the pending scene, if any: the old one gets onExit (and cleanup when it
//      left the stack) and is released, the new one gets onEnter;
//   2. deliver queued input (touch sets, back key) in arrival order, then the main-thread
//      queue, then HTTP responses;
//   3. scheduler tick with the frame's dt (skipped while paused);
//   4. draw the running scene, if there is a renderer;
//   5. drain the release pool.
// The journal is stamped with the frame's time and number before step 1.
//
// Coordinates: the frame is the window in pixels; the design size (window size, in
// points) maps onto it by the resolution policy.
class Director final : public DesignView {
public:
    static constexpr double kDefaultInterval = 1.0 / 60.0;

    explicit Director(EngineContext& engine);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // --- view ------------------------------------------------------------------------
    // Until a design resolution is set, the design size follows the frame size.
    void setFrameSize(Size size);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size.
    Size getWinSize() const override { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Frame pixels per design point.
    float getViewScale() const;
    // Where the design area sits in the frame, in pixels (origin bottom-left).
    Rect getViewport() const;
    // View (frame pixels, origin top-left) to window points (origin bottom-left), and back.
    Vec2 convertToGL(const Vec2& view) const override;
    Vec2 convertToUI(const Vec2& gl) const;
    bool hasView() const { return m_hasView; }
    void attachView() { m_hasView = true; }

    // --- scenes ----------------------------------------------------------------------
    // With no scene running yet the scene starts at once (onEnter now); otherwise it acts
    // like replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame, so the caller finishes on the old scene.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return m_running.get(); }
    std::size_t sceneCount() const { return m_stack.size(); }

    // --- loop ------------------------------------------------------------------------
    // A paused director still delivers input and draws, but does not tick.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // While stopped, mainLoop does nothing (no time passes).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_interval; }
    // Releases every scene (the running one gets onExit and cleanup); later frames do
    // nothing. Called during a frame, it happens at the end of that frame.
    void end();
    bool hasEnded() const { return m_ended; }

    // One frame with dt = the animation interval, or with the given dt.
    void mainLoop();
    void mainLoop(double dt);
    // Virtual seconds: the sum of the dt of every frame run so far.
    double totalTime() const { return m_totalTime; }
    std::uint64_t frameCount() const { return m_frames; }

    // --- input (thread-safe; delivered in the next frame's input step) -----------------
    void sendBackKey();
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> points);
    // Fingers currently down.
    std::size_t activeTouchCount() const { return m_activeTouches.size(); }

private:
    struct TouchEvent {
        TouchPhase phase;
        std::vector<TouchPoint> points;
    };
    struct BackKeyEvent {};
    using InputEvent = std::variant<TouchEvent, BackKeyEvent>;

    void switchScene();
    void deliverInput();
    void deliverTouches(const TouchEvent& event);
    void deliverBackKey();
    void setNext(Scene* scene);
    void purge();

    EngineContext& m_engine;

    Size m_frameSize{768.f, 1024.f};
    Size m_designSize{768.f, 1024.f};
    bool m_designSet = false;
    bool m_hasView = false;

    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    // Scenes taken off the stack that must survive until the next switch.
    std::vector<RefPtr<Scene>> m_retired;

    double m_interval = kDefaultInterval;
    double m_totalTime = 0.0;
    std::uint64_t m_frames = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
    bool m_inFrame = false;
    bool m_endRequested = false;

    mutable std::mutex m_inputMutex;
    std::vector<InputEvent> m_input;
    std::map<int, RefPtr<Touch>> m_activeTouches;
};

} // namespace engine
