/*
 * Runs the frame loop and owns the scene stack, the view mapping and the input queue. Scene calls
 * change the stack and record the target in m_next; switchScene does the exit and enter at the
 * start of a later frame, except that an idle director enters its first scene at once. Input is
 * queued under a mutex and delivered by mainLoop, followed by queued main-thread work, HTTP
 * responses, the scheduler update and drawing. An end() made during a frame waits until that frame
 * is over, then purge tears everything down.
 */
#include "engine/director/Director.h"

#include "engine/core/EngineContext.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/display/Renderer.h"
#include "engine/http/HttpClient.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

namespace engine {

Director::Director(EngineContext& engine) : m_engine(engine) {}

Director::~Director() {
    purge();
}

// --- view --------------------------------------------------------------------------------

void Director::setFrameSize(Size size) {
    m_frameSize = size;
    // Until a design size is set it follows the frame, which keeps the scale at 1.
    if (!m_designSet) {
        m_designSize = size;
    }
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    (void)policy; // ShowAll is the only policy.
    // Both values are divisors in getViewScale, so a bad size is ignored and the previous one
    // stays.
    if (width <= 0.f || height <= 0.f) {
        return;
    }
    m_designSize = {width, height};
    m_designSet = true;
}

float Director::getViewScale() const {
    if (m_designSize.width <= 0.f || m_designSize.height <= 0.f) {
        return 1.f;
    }
    // The smaller ratio lets the whole design fit: a 400x300 design in a 1000x600 frame has ratios
    // 2.5 and 2, so the scale is 2.
    return std::min(m_frameSize.width / m_designSize.width,
                    m_frameSize.height / m_designSize.height);
}

Rect Director::getViewport() const {
    const float s = getViewScale();
    const float w = m_designSize.width * s;
    const float h = m_designSize.height * s;
    // The spare space is split evenly. In that 1000x600 frame the picture is 800x600, with 100
    // left over on each side.
    return {(m_frameSize.width - w) / 2.f, (m_frameSize.height - h) / 2.f, w, h};
}

Vec2 Director::convertToGL(const Vec2& view) const {
    const float s = getViewScale();
    const Rect vp = getViewport();
    // The view's origin is the frame's top-left corner; the letter-box bars are equal,
    // so the top bar is as high as vp.origin.y.
    return {(view.x - vp.origin.x) / s, m_designSize.height - (view.y - vp.origin.y) / s};
}

// Inverse of convertToGL. With the same sizes, (0, 300) in design points is (100, 0) in the view.
Vec2 Director::convertToUI(const Vec2& gl) const {
    const float s = getViewScale();
    const Rect vp = getViewport();
    return {gl.x * s + vp.origin.x, (m_designSize.height - gl.y) * s + vp.origin.y};
}

// --- scenes ------------------------------------------------------------------------------

void Director::setNext(Scene* scene) {
    m_next = scene;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (m_running || m_next || !m_stack.empty()) {
        replaceScene(scene);
        return;
    }
    // The stack and m_running are set before onEnter, so a scene change requested inside it is
    // deferred like any other.
    m_stack.emplace_back(scene);
    m_running = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || m_ended) {
        return;
    }
    if (m_stack.empty()) {
        m_stack.emplace_back(scene);
    } else {
        // Kept alive until the switch: a handler of the old scene may still be running.
        m_retired.push_back(m_stack.back());
        // Only the top entry is replaced; scenes underneath stay on the stack.
        m_stack.back() = scene;
    }
    setNext(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene || m_ended) {
        return;
    }
    // The covered scene keeps its place on the stack, so switchScene exits it without cleanup and
    // popScene can bring it back.
    m_stack.emplace_back(scene);
    setNext(scene);
}

void Director::popScene() {
    if (m_stack.empty()) {
        return;
    }
    m_retired.push_back(m_stack.back());
    m_stack.pop_back();
    if (m_stack.empty()) {
        end();
    } else {
        setNext(m_stack.back().get());
    }
}

void Director::popToRootScene() {
    if (m_stack.size() <= 1) {
        return;
    }
    while (m_stack.size() > 1) {
        m_retired.push_back(m_stack.back());
        m_stack.pop_back();
    }
    setNext(m_stack.back().get());
}

void Director::switchScene() {
    if (!m_next) {
        return;
    }
    RefPtr<Scene> next = m_next;
    // Cleared before the callbacks below, so a scene change requested in onExit or onEnter
    // survives for the next frame.
    m_next = {};
    // A push followed by a pop within one frame leads back to the running scene, which then sees
    // neither exit nor enter.
    if (next != m_running) {
        RefPtr<Scene> old = m_running;
        if (old) {
            old->onExit();
            const bool stillStacked =
                std::find(m_stack.begin(), m_stack.end(), old) != m_stack.end();
            if (!stillStacked) {
                old->cleanup();
            }
        }
        m_running = next;
        if (!next->isRunning()) {
            next->onEnter();
        }
    }
    m_retired.clear();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) {
        m_interval = seconds;
    }
}

void Director::end() {
    // Purging now would drop the running scene while its handlers may still be on the call stack;
    // mainLoop checks the flag once the frame is done.
    if (m_inFrame) {
        m_endRequested = true;
        return;
    }
    purge();
}

void Director::purge() {
    m_endRequested = false;
    if (m_ended) {
        return;
    }
    // Set before any scene callback, so an end() from onExit returns at the check above and
    // replaceScene and pushScene are refused.
    m_ended = true;
    {
        std::lock_guard lock(m_inputMutex);
        m_input.clear();
    }
    RefPtr<Scene> running = m_running;
    if (running) {
        if (running->isRunning()) {
            running->onExit();
        }
        running->cleanup();
    }
    // Scenes pushed underneath were exited when they were covered; clean them too.
    for (const RefPtr<Scene>& scene : m_stack) {
        // The running scene is normally on the stack too and has just been cleaned up.
        if (scene != running) {
            scene->cleanup();
        }
    }
    m_running = {};
    m_next = {};
    m_stack.clear();
    m_retired.clear();
    m_activeTouches.clear();
}

// --- loop --------------------------------------------------------------------------------

void Director::mainLoop() {
    mainLoop(m_interval);
}

void Director::mainLoop(double dt) {
    // Once ended or while not animating, a call does nothing: the clock and frame count stand
    // still as well.
    if (m_ended || !m_animating) {
        return;
    }
    m_inFrame = true;
    ++m_frames;
    m_totalTime += dt;
    m_engine.journal().setTime(m_totalTime, m_frames);
    m_engine.scheduler().beginFrame();

    // Comes before input, so a back key goes to the new scene and not to the one being left.
    switchScene();

    deliverInput();
    m_engine.mainThreadQueue().drain();
    m_engine.http().deliverResponses();

    // Pausing stops only the scheduler; the clock, input, responses and drawing carry on.
    if (!m_paused) {
        m_engine.scheduler().update(static_cast<float>(dt));
    }

    if (Renderer* renderer = m_engine.renderer(); renderer && m_running) {
        renderer->drawScene(m_running.get());
    }

    // Drained after drawing, so objects autoreleased during the frame last until its end.
    m_engine.releasePool().drain();
    m_inFrame = false;
    if (m_endRequested) {
        purge();
        // Teardown may autorelease more objects, and no later frame will run to drain them.
        m_engine.releasePool().drain();
    }
}

// --- input -------------------------------------------------------------------------------

void Director::sendBackKey() {
    std::lock_guard lock(m_inputMutex);
    m_input.emplace_back(BackKeyEvent{});
}

void Director::queueTouches(TouchPhase phase, std::vector<TouchPoint> points) {
    if (points.empty()) {
        return;
    }
    std::lock_guard lock(m_inputMutex);
    m_input.emplace_back(TouchEvent{phase, std::move(points)});
}

void Director::deliverInput() {
    std::vector<InputEvent> events;
    {
        std::lock_guard lock(m_inputMutex);
        // Taken in one swap so handlers run without the lock; input they queue themselves arrives
        // next frame.
        events.swap(m_input);
    }
    for (const InputEvent& event : events) {
        if (const auto* touches = std::get_if<TouchEvent>(&event)) {
            deliverTouches(*touches);
        } else {
            deliverBackKey();
        }
    }
}

void Director::deliverTouches(const TouchEvent& event) {
    TouchDispatcher& dispatcher = m_engine.touchDispatcher();
    // These references keep ended touches alive through the dispatch, after m_activeTouches has
    // let go of them.
    std::vector<RefPtr<Touch>> touches;
    for (const TouchPoint& p : event.points) {
        const auto it = m_activeTouches.find(p.id);
        if (event.phase == TouchPhase::Began) {
            if (it != m_activeTouches.end()) {
                // A finger that begins again without having ended: close the old touch
                // first so no handler keeps waiting for its end.
                RefPtr<Touch> stale = it->second;
                m_activeTouches.erase(it);
                dispatcher.dispatch(TouchPhase::Cancelled, {stale.get()});
            }
            RefPtr<Touch> touch(Touch::create(p.id, p.view));
            m_activeTouches[p.id] = touch;
            touches.push_back(touch);
        } else if (it != m_activeTouches.end()) {
            // Moves and ends for an id with no active touch are dropped.
            it->second->moveTo(p.view);
            touches.push_back(it->second);
            if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
                m_activeTouches.erase(it);
            }
        }
    }
    std::vector<Touch*> raw;
    raw.reserve(touches.size());
    for (const RefPtr<Touch>& t : touches) {
        raw.push_back(t.get());
    }
    dispatcher.dispatch(event.phase, raw);
}

void Director::deliverBackKey() {
    if (!m_running) {
        return;
    }
    // Collected first: a handler may change the tree (or replace the scene).
    std::vector<RefPtr<Layer>> layers;
    std::vector<Node*> stack{m_running.get()};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isKeypadEnabled()) {
            layers.emplace_back(layer);
        }
        const auto& children = node->getChildren();
        // Pushed in reverse so the first child is popped first: layers are collected parent before
        // child, siblings in list order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    for (const RefPtr<Layer>& layer : layers) {
        // Checked again because an earlier handler may have removed this layer or turned its
        // keypad off.
        if (layer->isRunning() && layer->isKeypadEnabled()) {
            layer->onBackKey();
        }
    }
}

} // namespace engine
