#pragma once

#include "activities/shell/ActivityScene.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "base/SharedState.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace salon::test {

// A copy of an activity's row under another class name, for the small scenes tests make
// to drive the frame.
inline ActivitySceneInfo rowNamed(const ActivitySceneInfo& row, const char* className) {
    ActivitySceneInfo named = row;
    named.className = className;
    return named;
}

// One activity scene on a fresh headless engine (Harness), past its intro: the row's
// touch delay has run, so touch is on and the strip (if any) has slid in, and the sounds
// of the intro are forgotten. The shared game state starts fresh with girl 1 and the
// sound on.
//
// Touches are at design points (768 by 1024, origin bottom-left) unless the name ends in
// At (window points); each phase takes one frame on the virtual clock.
//
// ActivityTest<Scene> is the same as a GoogleTest fixture:
//
//     class CreamsAndShowers : public ActivityTest<MakeOver_1> {};
//     TEST_F(CreamsAndShowers, ...) { use(state().showerZone, {{500, 500}}); ... }
template <class Scene>
class ActivityFixture {
public:
    using Make = std::function<engine::Scene*()>;

    explicit ActivityFixture(engine::Size window = {768.f, 1024.f}, Make make = &Scene::scene)
        : m_harness((resetSharedState(), window)) {
        character_no = 1;
        music = true;
        open(make);
    }
    ~ActivityFixture() {
        scene = nullptr;
        resetSharedState();
    }
    ActivityFixture(const ActivityFixture&) = delete;
    ActivityFixture& operator=(const ActivityFixture&) = delete;

    // A new scene from `make` replaces the running one, and its intro runs out.
    void open(const Make& make) {
        engine::Scene* s = make();
        if (director().getRunningScene()) {
            director().replaceScene(s);
            frames(1);
        } else {
            director().runWithScene(s);
        }
        scene = dynamic_cast<Scene*>(s->getChildren().front());
        pastIntro();
        audio().clearHistory();
    }
    // Time until touch comes on (the row's delay), and a little more.
    void pastIntro() { seconds(static_cast<double>(scene->info().touchEnableDelay) + 0.1); }

    Harness& harness() { return m_harness; }
    engine::Director& director() { return m_harness.director(); }
    engine::RecordingAudioEngine& audio() { return m_harness.audio(); }
    void frames(unsigned n) { m_harness.stepFrames(n); }
    void seconds(double s) { m_harness.stepSeconds(s); }
    // The class of the running screen's layer.
    std::string screenName() {
        engine::Scene* s = director().getRunningScene();
        return s && !s->getChildren().empty() ? s->getChildren().front()->className() : "";
    }

    float sx() const { return scene->sx(); }
    float sy() const { return scene->sy(); }
    engine::Vec2 window(engine::Vec2 design) const {
        return m_harness.toWindow(design.x, design.y);
    }
    engine::Vec2 design(engine::Vec2 win) const { return m_harness.toDesign(win); }
    // The centre of a node's box, in design points (tools on the page in view).
    engine::Vec2 centreOf(const engine::Node* node) const {
        const engine::Rect box = node->boundingBox();
        return design({box.midX(), box.midY()});
    }

    // --- touches ----------------------------------------------------------------------
    void touch(engine::TouchPhase phase, engine::Vec2 at, int finger = 0) {
        m_harness.touchAt(phase, window(at), finger);
    }
    void down(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::Began, at, finger); }
    void move(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::Moved, at, finger); }
    void up(engine::Vec2 at, int finger = 0) { touch(engine::TouchPhase::Ended, at, finger); }
    void cancel(engine::Vec2 at, int finger = 0) {
        touch(engine::TouchPhase::Cancelled, at, finger);
    }
    void tap(engine::Vec2 at, int finger = 0) {
        down(at, finger);
        up(at, finger);
    }
    void moves(const std::vector<engine::Vec2>& path) {
        for (const engine::Vec2& p : path) {
            move(p);
        }
    }
    // The same at window points.
    void downAt(engine::Vec2 p) { m_harness.touchAt(engine::TouchPhase::Began, p); }
    void moveAt(engine::Vec2 p) { m_harness.touchAt(engine::TouchPhase::Moved, p); }
    void upAt(engine::Vec2 p) { m_harness.touchAt(engine::TouchPhase::Ended, p); }
    void cancelAt(engine::Vec2 p) { m_harness.touchAt(engine::TouchPhase::Cancelled, p); }
    void back() { m_harness.back(); }

    // Takes up the tool whose grip (the node its touch must begin on) is given, moves the
    // finger along `path` and lets go where it ended.
    void use(const engine::Node* grip, const std::vector<engine::Vec2>& path) {
        const engine::Vec2 start = centreOf(grip);
        down(start);
        moves(path);
        up(path.empty() ? start : path.back());
    }
    // Holds `grip` and rubs at `at` (alternating with the point one to the right) until
    // `done` says so or `limit` moves were made, then lets go. Returns the moves made.
    template <class Done>
    int rubUntil(const engine::Node* grip, engine::Vec2 at, Done done, int limit = 80) {
        down(centreOf(grip));
        int n = 0;
        while (n < limit && !done()) {
            move({at.x + static_cast<float>(n % 2), at.y});
            ++n;
        }
        up(at);
        return n;
    }

    // --- the strip (scenes with one) --------------------------------------------------
    // A swipe at height y from one x to another (design points) over the strip, then the
    // strip's snap runs out; swipeAt: the same in window points.
    void swipe(float fromX, float toX, float y = 60) {
        swipeAt(window({fromX, y}), window({toX, y}));
    }
    void swipeAt(engine::Vec2 from, engine::Vec2 to) {
        downAt(from);
        moveAt((from + to) * 0.5f);
        moveAt(to);
        upAt(to);
        seconds(0.3);
    }
    // Long swipes over the strip's empty ends: to the next page, to the previous one.
    void swipeLeft() { swipe(720, 420); }
    void swipeRight() { swipe(40, 340); }
    void goToPage(int page) {
        static_assert(std::is_base_of_v<ToolStripScene, Scene>, "a scene with a tool strip");
        for (int i = 0; i < 16 && scene->strip().currentPage() < page; ++i) {
            swipeLeft();
        }
        for (int i = 0; i < 16 && scene->strip().currentPage() > page; ++i) {
            swipeRight();
        }
        ASSERT_EQ(scene->strip().currentPage(), page);
    }
    // The row of the tool held now, ToolShelf::kNone when none.
    int heldRow() const {
        static_assert(std::is_base_of_v<ToolStripScene, Scene>, "a scene with a tool strip");
        return scene->tools().heldRow();
    }

    // --- what was seen and heard ------------------------------------------------------
    // Completion bursts so far: each one starts its sound once.
    int bursts() { return audio().effectPlays("Sound Particle.m4a"); }
    int plays(const std::string& file) { return audio().effectPlays(file); }
    bool playing(const std::string& file) { return audio().isEffectPlaying(file); }
    bool looping(const std::string& file) { return audio().isEffectLooping(file); }
    bool logged(const std::string& line) const {
        for (const std::string& l : m_harness.logLines()) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    const std::vector<std::string>& logLines() const { return m_harness.logLines(); }
    std::vector<std::string> warnings() const { return m_harness.warnings(); }

    Scene* scene = nullptr;

private:
    Harness m_harness;
};

template <class Scene>
class ActivityTest : public ::testing::Test, public ActivityFixture<Scene> {
protected:
    explicit ActivityTest(engine::Size window = {768.f, 1024.f},
                          typename ActivityFixture<Scene>::Make make = &Scene::scene)
        : ActivityFixture<Scene>(window, std::move(make)) {}
};

} // namespace salon::test
