/*
 * Drives the back spa scene inside a headless engine, so that tests act through touches and read
 * back sounds, log lines and scene state. SetUp wires up the recorders before the scene starts,
 * then runs the clock through the intro. The gesture helpers all end in touch(), which scales a
 * design point to the window, queues one phase and steps one frame. The query helpers read what
 * the audio engine, the log sink and the journal have gathered since.
 */
#pragma once

#include "activities/back_spa/Back_spa_4.h"
#include "app/SharedState.h"
#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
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

// The back spa on a fresh headless engine, past its intro: touch is on and the strip has
// slid in. Touches are given in design points and each phase takes one frame on the
// virtual clock; sounds go to a recording audio engine.
class BackSpaFixture : public ::testing::Test {
protected:
    // A derived fixture can pass another window or character; neither takes effect until SetUp.
    explicit BackSpaFixture(engine::Size window = {768.f, 1024.f}, int character = 1)
        : m_window(window), m_character(character) {}

    void SetUp() override {
        // Shared globals, not members, so they are set before the scene is created.
        character_no = m_character;
        music = true;
        engine::Platform platform;
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // The raw pointer is taken before ownership moves into the platform and on to the engine,
        // so m_audio must not be used after TearDown.
        m_audio = audio.get();
        platform.audio = std::move(audio);
        platform.assetPaths = {SALON_TEST_ASSETS};
        m_engine = std::make_unique<engine::Engine>(std::move(platform));
        m_engine->log().addSink([this](const std::string& line) { m_log.push_back(line); });
        // Attached before the scene runs, so that bursts() misses nothing.
        m_engine->journal().attach(&m_journal);
        m_audio->setJournal(&m_engine->journal());
        m_audio->setResolver(
            [this](const std::string& file) { return m_engine->assetPaths().fullPath(file); });
        director().setFrameSize(m_window);
        director().attachView();

        engine::Scene* s = Back_spa_4::scene();
        director().runWithScene(s);
        // An unchecked cast: it relies on the Back_spa_4 node being the scene's first child.
        scene = static_cast<Back_spa_4*>(s->getChildren().front());
        seconds(4.1);
        // Play counts start from zero after the intro, but m_log and m_journal keep whatever the
        // intro wrote.
        m_audio->clearHistory();
    }

    void TearDown() override {
        scene = nullptr;
        // Reset by hand while m_log and m_journal still exist. They are declared after m_engine,
        // so left to the destructor they would go first, with the engine still holding its links
        // to them.
        m_engine.reset();
        character_no = 0;
    }

    engine::Director& director() { return m_engine->director(); }
    engine::RecordingAudioEngine& audio() { return *m_audio; }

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

    engine::Vec2 centreOf(const engine::Node* node) const {
        // The box is read as window points and scaled back to design points, ready to hand to
        // down() or move().
        const engine::Rect box = node->boundingBox();
        return design({box.midX(), box.midY()});
    }
    void use(const engine::Node* grip, const std::vector<engine::Vec2>& path) {
        const engine::Vec2 start = centreOf(grip);
        down(start);
        moves(path);
        // With an empty path this is a plain tap on the middle of the grip.
        up(path.empty() ? start : path.back());
    }
    // `n` moves of `tool` rubbing around `at`, then let go there.
    void rub(const engine::Node* tool, engine::Vec2 at, int n) {
        down(centreOf(tool));
        for (int i = 0; i < n; ++i) {
            // Moves alternate by one point so that successive positions differ: around x 300,
            // three moves go to 300, 301 and 300.
            move({at.x + static_cast<float>(i % 2), at.y});
        }
        up(at);
    }

    // Page 3: cube k from the plate onto its mark; the flower from the bowl onto the back.
    void layCube(int k) { use(scene->iceCube(k), {{300, 400}, centreOf(scene->iceTarget(k))}); }
    void layFlowers() { use(scene->flower(), {{450, 350}, {400, 500}}); }

    // A drag of 320 design points along y 60, from 740 to 420, then 0.3 seconds for the strip to
    // settle before the page is read.
    void swipeLeft() {
        down({740, 60});
        move({600, 60});
        move({420, 60});
        up({420, 60});
        seconds(0.3);
    }
    void swipeRight() {
        down({20, 60});
        move({160, 60});
        move({340, 60});
        up({340, 60});
        seconds(0.3);
    }
    // The page must exist: the loops end only when the swipes bring currentPage() to it.
    void goToPage(int page) {
        while (scene->strip().currentPage() < page) {
            swipeLeft();
        }
        while (scene->strip().currentPage() > page) {
            swipeRight();
        }
        ASSERT_EQ(scene->strip().currentPage(), page);
    }

    // Completion bursts so far, counted by the particle systems that entered the scene.
    int bursts() const {
        const std::string text = m_journal.str();
        int n = 0;
        // Counts mentions of the file name in the whole journal, so the result is a running total;
        // compare it before and after a step to count that step's bursts.
        for (auto at = text.find("ToolFinish_phase1.plist"); at != std::string::npos;
             at = text.find("ToolFinish_phase1.plist", at + 1)) {
            ++n;
        }
        return n;
    }
    int plays(const std::string& file) const { return m_audio->effectPlays(file); }
    bool looping(const std::string& file) const { return m_audio->isEffectLooping(file); }
    bool playing(const std::string& file) const { return m_audio->isEffectPlaying(file); }
    static std::string imageOf(const engine::Sprite* s) { return s->getTexture()->file(); }

    // Needs the whole line to match, unlike warnings(), which looks for the lower-case word
    // anywhere in a line.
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

    // Borrowed from the running engine; valid from SetUp until TearDown clears it.
    Back_spa_4* scene = nullptr;

private:
    engine::Size m_window;
    int m_character;
    std::unique_ptr<engine::Engine> m_engine;
    engine::RecordingAudioEngine* m_audio = nullptr;
    std::vector<std::string> m_log;
    std::ostringstream m_journal;
};

} // namespace salon::test
