/*
 * Plays short scripts through a ScriptPlayer on a real Engine and checks the touches, frame
 * counts, host calls and journal events that result. Harness supplies the host callbacks, builds
 * the first screen from one of them and starts the player in its constructor, so a test begins
 * with a running scene. Touches then travel from script to player to the running RecordingLayer,
 * which appends them to the harness's `seen` vector. Both screens share that vector, so it holds
 * the whole run in delivery order.
 */
#include "platform/headless/ScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/ResolutionPolicy.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace engine::headless {
namespace {

// One finger in one delivered event set. A set of two fingers makes two entries with the same
// `set` and `frame`.
struct Seen {
    char phase; // b, m, e, c
    Vec2 location;
    // The director's frame count as read inside the handler, so it tells when the touch was
    // delivered.
    std::uint64_t frame;
    int finger = 0;
    int set = 0; // which call of the handler delivered it, counting from 1
};

// A screen that records every touch it is given.
class RecordingLayer : public Layer {
public:
    // The layer keeps the bare `seen` pointer, so the vector must outlive it.
    static RecordingLayer* create(std::vector<Seen>* seen, std::string cls) {
        auto* layer = new RecordingLayer(seen, std::move(cls));
        layer->autorelease();
        layer->setTouchEnabled(true);
        return layer;
    }
    std::string className() const override { return m_cls; }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note('b', t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note('m', t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note('e', t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note('c', t); }

private:
    RecordingLayer(std::vector<Seen>* seen, std::string cls) : m_seen(seen), m_cls(cls) {}
    void note(char phase, const std::vector<Touch*>& touches) {
        // Counted once per handler call, before the loop, so the first set is 1 and its touches
        // share the number. The count belongs to the layer: a replacement screen would start again
        // from 1.
        ++m_sets;
        for (const Touch* t : touches) {
            m_seen->push_back({phase, t->getLocation(), Engine::current().director().frameCount(),
                               t->id(), m_sets});
        }
    }
    std::vector<Seen>* m_seen;
    int m_sets = 0;
    std::string m_cls;
};

// Makes a tree of exactly two nodes, which the dump test counts, and `cls` is the name the journal
// tests expect for the scene.
Scene* screen(std::vector<Seen>* seen, const std::string& cls) {
    Scene* scene = Scene::create();
    scene->addChild(RecordingLayer::create(seen, cls));
    return scene;
}

// A bare engine whose launch, like the game's, makes the design size the window size
// (except 1536 by 2048, which reads as 768 by 1024) and runs one screen.
class Harness {
public:
    Harness(int w, int h) {
        // Attached before start(), since the first scene is journaled during it, at frame 0.
        m_engine.journal().attach(&m_journal);
        ScriptPlayer::Setup setup;
        setup.surfaceWidth = w;
        setup.surfaceHeight = h;
        // The callbacks capture `this`, so a Harness has to stay at one address for as long as its
        // player lives.
        setup.host.rendererInit = [this](int fw, int fh) {
            ++inits;
            Director& d = m_engine.director();
            // A lost surface brings a second call. Returning here leaves the view and the running
            // scene as they are, and only `inits` shows that the call happened.
            if (d.hasView()) {
                return;
            }
            d.setFrameSize(Size(static_cast<float>(fw), static_cast<float>(fh)));
            d.attachView();
            // With a 1536 by 2048 frame the design stays 768 by 1024, half the pixels each way.
            // For other sizes the design equals the frame, so one design unit is one pixel.
            const bool retina = fw == 1536 && fh == 2048;
            d.setDesignResolutionSize(retina ? 768.f : fw, retina ? 1024.f : fh,
                                      ResolutionPolicy::ShowAll);
            d.runWithScene(screen(&seen, "FirstScreen"));
        };
        setup.host.scaleMyView = [this](const std::string& text) {
            calls.push_back("scale " + text);
            m_engine.director().replaceScene(screen(&seen, "SecondScreen"));
        };
        setup.host.enterBackground = [this] { calls.push_back("background"); };
        setup.host.enterForeground = [this] { calls.push_back("foreground"); };
        setup.host.adAvailable = [this] { calls.push_back("ad-available"); };
        setup.host.adVideoShown = [this] { calls.push_back("video-shown"); };
        m_player.emplace(m_engine, std::move(setup));
        m_player->start();
    }

    // ASSERT_FALSE returns from this function only: a script that does not parse is reported and
    // not played, but the calling test carries on.
    void play(const std::string& text) {
        const auto parsed = Script::parse(text, "t");
        ASSERT_FALSE(parsed.error) << parsed.error->text();
        m_player->play(parsed.script);
    }

    std::uint64_t frames() { return m_engine.director().frameCount(); }
    Engine& engine() { return m_engine; }
    ScriptPlayer& player() { return *m_player; }

    // Reads back all that was journaled so far, one JSON object to a line. A blank or broken line
    // would throw from parse(), and an object without "ev" simply does not match.
    std::vector<nlohmann::json> journal(const std::string& ev) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(m_journal.str());
        for (std::string line; std::getline(lines, line);) {
            auto e = nlohmann::json::parse(line);
            if (e["ev"] == ev) {
                found.push_back(e);
            }
        }
        return found;
    }

    std::vector<Seen> seen;
    std::vector<std::string> calls;
    int inits = 0;

private:
    // Members are destroyed in reverse order, so the player goes before the engine it was given,
    // and `seen`, declared above, outlasts the engine and its layers.
    Engine m_engine;
    std::ostringstream m_journal;
    std::optional<ScriptPlayer> m_player;
};

TEST(ScriptPlayer, DesignPointsLandWhereTheGameDrawsThem) {
    struct Case {
        int w, h;
        Vec2 design, window;
    };
    // Script points are on a 768 by 1024 grid and are scaled on each axis separately. In a 320 by
    // 480 window x = 398 becomes 398 * 320 / 768, about 165.83, and y = 236 becomes 236 * 480 /
    // 1024 = 110.625.
    const Case cases[] = {
        {768, 1024, {398, 236}, {398, 236}},
        {320, 480, {398, 236}, {398.f * 320 / 768, 236.f * 480 / 1024}},
        {320, 480, {0, 1024}, {0, 480}},
        {1024, 768, {768, 0}, {1024, 0}},
        // Twice the design size in pixels, read as 768 by 1024 points.
        {1536, 2048, {398, 236}, {398, 236}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Harness h(c.w, c.h);
        h.play("tap " + std::to_string(c.design.x) + " " + std::to_string(c.design.y));
        ASSERT_EQ(h.seen.size(), 2u);
        for (const Seen& s : h.seen) {
            EXPECT_NEAR(s.location.x, c.window.x, 1e-3);
            EXPECT_NEAR(s.location.y, c.window.y, 1e-3);
        }
        EXPECT_EQ(h.seen[0].phase, 'b');
        EXPECT_EQ(h.seen[1].phase, 'e');
    }
}

TEST(ScriptPlayer, CommandsTakeTheirFrames) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    // Sixty frames make a second and parts round up: 0.01 s is 0.6 of a frame and takes 1. A touch
    // command takes one frame however many fingers it has, even a cancel with no finger down, and
    // a tap takes one each for down and up.
    const Case cases[] = {
        {"wait 0.5", 30},
        {"wait 0.01", 1},
        {"wait 0", 0},
        {"frames 7", 7},
        {"down 1 1", 1},
        {"move 1 1", 1},
        {"up 1 1", 1},
        {"cancel", 1},
        {"cancel 5", 1},
        {"touches down 0 1 1 1 2 2 2 3 3", 1},
        {"tap 1 1", 2},
        {"back", 0},
        {"pause", 0},
        {"resume", 0},
        {"dump", 0},
        {"surface-lost", 0},
        // down, moves spread over 30 frames, up
        {"drag 0 0 100 100", 1 + 30 + 1},
        // a move gets a frame even when the drag takes no time
        {"drag 0 0 100 100 0 3", 1 + 3 + 1},
        {"drag 0 0 100 100 1 4", 1 + 60 + 1},
        {"quit\nwait 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Harness h(768, 1024);
        const std::uint64_t before = h.frames();
        EXPECT_EQ(before, 1u); // the first frame after the surface exists
        h.play(c.script);
        EXPECT_EQ(h.frames() - before, c.frames);
    }
}

TEST(ScriptPlayer, DragMovesEvenlyAndEndsAtItsEndPoint) {
    Harness h(768, 1024);
    // 400 units each way in 4 moves gives steps of 100, the last of them on the end point. The 60
    // frames split into 15 per move, so moves arrive 1, 16, 31 and 46 frames after the down.
    h.play("drag 100 200 500 600 1 4");
    ASSERT_EQ(h.seen.size(), 6u);
    EXPECT_EQ(h.seen.front().phase, 'b');
    EXPECT_EQ(h.seen.back().phase, 'e');
    const std::uint64_t start = h.seen.front().frame;
    for (int i = 1; i <= 4; ++i) {
        const Seen& move = h.seen[i];
        EXPECT_EQ(move.phase, 'm');
        EXPECT_NEAR(move.location.x, 100 + 100 * i, 1e-3);
        EXPECT_NEAR(move.location.y, 200 + 100 * i, 1e-3);
        // Delivered in the frame after the one that follows the previous step.
        EXPECT_EQ(move.frame - start, static_cast<std::uint64_t>(15 * (i - 1) + 1));
    }
    EXPECT_NEAR(h.seen.back().location.x, 500, 1e-3);
    EXPECT_NEAR(h.seen.back().location.y, 600, 1e-3);
}

TEST(ScriptPlayer, CancelEndsTheFingerWhereItLastWas) {
    Harness h(768, 1024);
    // The cancel line has no point, so the location must come from the last move, not from the
    // down at 10 20.
    h.play("down 10 20\nmove 30 40\ncancel");
    ASSERT_EQ(h.seen.size(), 3u);
    EXPECT_EQ(h.seen[2].phase, 'c');
    EXPECT_NEAR(h.seen[2].location.x, 30, 1e-3);
    EXPECT_NEAR(h.seen[2].location.y, 40, 1e-3);
}

// Several fingers: each keeps its id, an event set arrives as one, and cancel ends the
// finger it names where that finger last was.
TEST(ScriptPlayer, FingersKeepTheirIdsAndAnEventSetArrivesAsOne) {
    Harness h(768, 1024);
    h.play("touches down 0 100 100 3 200 200\n"
           "move 250 260 3\n"
           "touches move 3 300 300 0 110 120\n"
           "cancel 0\n"
           "up 320 330 3\n"
           "cancel 0");
    struct Want {
        char phase;
        int finger;
        float x, y;
        int set;
    };
    // Entries follow the order written in the script, hence finger 3 before finger 0 in set 3.
    // Both fingers of a set share its number, so seven touches arrive in five calls.
    const Want want[] = {
        {'b', 0, 100, 100, 1}, {'b', 3, 200, 200, 1}, {'m', 3, 250, 260, 2}, {'m', 3, 300, 300, 3},
        {'m', 0, 110, 120, 3}, {'c', 0, 110, 120, 4}, {'e', 3, 320, 330, 5},
    };
    // The last cancel names a finger that is no longer down: nothing reaches the game.
    ASSERT_EQ(h.seen.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.seen[i].phase, want[i].phase);
        EXPECT_EQ(h.seen[i].finger, want[i].finger);
        EXPECT_NEAR(h.seen[i].location.x, want[i].x, 1e-3);
        EXPECT_NEAR(h.seen[i].location.y, want[i].y, 1e-3);
        EXPECT_EQ(h.seen[i].set, want[i].set);
    }
    EXPECT_EQ(h.seen[0].frame, h.seen[1].frame);
}

TEST(ScriptPlayer, HostCallsReachTheGameAndSceneChangesAreJournaled) {
    Harness h(768, 1024);
    h.play("pause\nresume\nhost ad-available\nhost video-shown\nsurface-lost\nhost scale 89\n"
           "frames 1\ndump");
    EXPECT_EQ(h.calls, (std::vector<std::string>{"background", "foreground", "ad-available",
                                                 "video-shown", "scale 89"}));
    // One call from start() and one from surface-lost. The scene count below shows that the second
    // did not run FirstScreen again.
    EXPECT_EQ(h.inits, 2);
    const auto scenes = h.journal("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"], "FirstScreen");
    EXPECT_EQ(scenes[0]["frame"], 0u);
    EXPECT_EQ(scenes[1]["name"], "SecondScreen");
    const auto trees = h.journal("tree");
    ASSERT_EQ(trees.size(), 1u);
    ASSERT_TRUE(trees[0]["nodes"].is_array());
    EXPECT_EQ(trees[0]["nodes"].size(), 2u); // the scene and its layer
}

TEST(ScriptPlayer, ARunEndsWhenTheGameEndsTheDirector) {
    Harness h(768, 1024);
    // Ended after start() but before play(), so neither the frames nor the tap may run, and the
    // empty `seen` proves the tap never arrived.
    h.engine().director().end();
    h.play("frames 10\ntap 1 1");
    EXPECT_TRUE(h.player().finished());
    EXPECT_TRUE(h.seen.empty());
}

} // namespace
} // namespace engine::headless
