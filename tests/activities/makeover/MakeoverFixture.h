#pragma once

#include "activities/makeover/MakeOver_1.h"
#include "app/SharedState.h"
#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "engine/touch/TouchPhase.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace salon::test {

// The face makeover on a fresh headless engine, past its intro: touch is on and the strip
// has slid in. Touches are given in design points (768 by 1024) and each phase takes one
// frame on the virtual clock. Sounds go to a recording audio engine that resolves names
// against the asset pack, so a misspelt sound shows up as a warning.
class MakeoverFixture : public ::testing::Test {
protected:
    explicit MakeoverFixture(engine::Size window = {768.f, 1024.f}) : m_window(window) {}

    void SetUp() override {
        character_no = 1;
        music = true;
        engine::Platform platform;
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        m_audio = audio.get();
        platform.audio = std::move(audio);
        platform.assetPaths = {SALON_TEST_ASSETS};
        m_engine = std::make_unique<engine::Engine>(std::move(platform));
        m_engine->log().addSink([this](const std::string& line) { m_log.push_back(line); });
        m_engine->journal().attach(&m_journal);
        m_audio->setJournal(&m_engine->journal());
        m_audio->setResolver(
            [this](const std::string& file) { return m_engine->assetPaths().fullPath(file); });
        m_engine->random().seed(7);
        director().setFrameSize(m_window);
        director().attachView();

        engine::Scene* s = MakeOver_1::scene();
        director().runWithScene(s);
        scene = static_cast<MakeOver_1*>(s->getChildren().front());
        // The intro: touch comes on after 4.0 s, the strip is in by 3.8 s.
        seconds(4.1);
        m_audio->clearHistory();
    }

    void TearDown() override {
        scene = nullptr;
        m_engine.reset();
        character_no = 0;
    }

    engine::Director& director() { return m_engine->director(); }
    engine::RecordingAudioEngine& audio() { return *m_audio; }
    const std::vector<std::string>& logLines() const { return m_log; }
    std::string journal() const { return m_journal.str(); }

    void frames(unsigned n) { engine::VirtualClock(director()).stepFrames(n); }
    void seconds(double s) { engine::VirtualClock(director()).stepSeconds(s); }

    float sx() const { return scene->sx(); }
    float sy() const { return scene->sy(); }
    engine::Vec2 window(engine::Vec2 design) const { return {design.x * sx(), design.y * sy()}; }
    engine::Vec2 design(engine::Vec2 win) const { return {win.x / sx(), win.y / sy()}; }

    void touch(engine::TouchPhase phase, engine::Vec2 at) {
        director().queueTouches(phase, {engine::TouchPoint{0, director().convertToUI(window(at))}});
        frames(1);
    }
    void down(engine::Vec2 at) { touch(engine::TouchPhase::Began, at); }
    void move(engine::Vec2 at) { touch(engine::TouchPhase::Moved, at); }
    void up(engine::Vec2 at) { touch(engine::TouchPhase::Ended, at); }
    void moves(const std::vector<engine::Vec2>& path) {
        for (const engine::Vec2& p : path) {
            move(p);
        }
    }

    // The centre of a node's box, in design points (tools on the page in view).
    engine::Vec2 centreOf(const engine::Node* node) const {
        const engine::Rect box = node->boundingBox();
        return design({box.midX(), box.midY()});
    }

    // Takes up `tool` (the node whose box is touched: for a shower, the shower zone),
    // moves the finger along `path` and lets go where it ended.
    void use(const engine::Node* grip, const std::vector<engine::Vec2>& path) {
        const engine::Vec2 start = centreOf(grip);
        down(start);
        moves(path);
        up(path.empty() ? start : path.back());
    }
    // Holds `grip` and keeps moving to `at` until `done` says so (at most `limit` moves),
    // then lets go. Returns the number of moves made.
    template <class Done>
    int rubUntil(const engine::Node* grip, engine::Vec2 at, Done done, int limit = 80) {
        down(centreOf(grip));
        int n = 0;
        // Alternate between two nearby points, as a rubbing finger does.
        while (n < limit && !done()) {
            move({at.x + static_cast<float>(n % 2), at.y});
            ++n;
        }
        up(at);
        return n;
    }

    // A swipe over the strip's empty right end (left: to the next page) or left end (right:
    // to the previous page), long enough to page; then the strip's snap runs out.
    void swipeLeft() {
        down({720, 60});
        move({600, 60});
        move({420, 60});
        up({420, 60});
        seconds(0.3);
    }
    void swipeRight() {
        down({40, 60});
        move({160, 60});
        move({340, 60});
        up({340, 60});
        seconds(0.3);
    }
    void goToPage(int page) {
        while (scene->strip().currentPage() < page) {
            swipeLeft();
        }
        while (scene->strip().currentPage() > page) {
            swipeRight();
        }
        ASSERT_EQ(scene->strip().currentPage(), page);
    }

    // Completion bursts so far: each one starts its sound once.
    int bursts() const { return m_audio->effectPlays("Sound Particle.m4a"); }
    int plays(const std::string& file) const { return m_audio->effectPlays(file); }
    bool looping(const std::string& file) const { return m_audio->isEffectLooping(file); }

    bool logged(const std::string& line) const {
        for (const std::string& l : m_log) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const std::string& l : m_log) {
            if (l.find("warning") != std::string::npos) {
                out.push_back(l);
            }
        }
        return out;
    }

    // Spreads the page's cream over the face with `moves` moves of its brush.
    void spread(const engine::Node* brush, int n) {
        down(centreOf(brush));
        for (int i = 0; i < n; ++i) {
            move({385.f + static_cast<float>(i % 2), 552});
        }
        up({385, 552});
    }
    // Showers the face with the page's shower until the mask is gone (or 80 moves).
    int shower(const engine::Node* mask) {
        return rubUntil(scene->showerZone(), {500, 500},
                        [mask] { return mask->getOpacity() == 0; });
    }

    MakeOver_1* scene = nullptr;

private:
    engine::Size m_window;
    std::unique_ptr<engine::Engine> m_engine;
    engine::RecordingAudioEngine* m_audio = nullptr;
    std::vector<std::string> m_log;
    std::ostringstream m_journal;
};

} // namespace salon::test
