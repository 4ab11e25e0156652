/*
 * Plays short input scripts through the real game on the headless runner and compares the pictures
 * it saves with stored references. Each test gets its own scratch folder, which holds the script,
 * the saved shots and the game's data. A test calls play first, then loads the shots by the names
 * its script gave them.
 */
#include "FrameCompare.h"

#include "app/HostEntry.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/OffscreenFrameCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Hands the runner the app's own host functions, so a scripted run enters the game through the
// same calls a host makes.
engine::headless::HostEntryPoints gameEntryPoints() {
    engine::headless::HostEntryPoints host;
    host.rendererInit = [](int w, int h) { rendererInit(w, h); };
    host.enterBackground = [] { enterBackground(); };
    host.enterForeground = [] { enterForeground(); };
    host.scaleMyView = [](const std::string& text) { hostScaleMyView(text); };
    host.adAvailable = [] { hostAdAvailable(); };
    host.adVideoShown = [] { hostAdVideoShown(); };
    return host;
}

// The real game on the headless runner with the placeholder pack, its `shot` pictures made
// by the software renderer: splash, title screen, activity select and the face makeover.
class GameFrames : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // Process id plus a running counter keeps folders apart, both between test processes
        // running at once and between tests in one process.
        m_dir = fs::temp_directory_path() /
                ("salon-frames-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_dir);
        // The host entry state outlives a single test, so it is reset before and after each one.
        resetHostEntry();
    }
    void TearDown() override {
        resetHostEntry();
        std::error_code ec;
        // The error code overload keeps a failed clean-up from throwing out of the teardown.
        fs::remove_all(m_dir, ec);
    }

    int play(const std::string& script, int w = 768, int h = 1024) {
        const fs::path file = m_dir / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the runner opens it.
        std::ofstream(file) << script;
        engine::headless::RunOptions options;
        options.headless = true;
        options.width = w;
        options.height = h;
        options.scriptPath = file.string();
        options.shotsDir = m_dir.string();
        options.dataDir = (m_dir / "data").string();
        return engine::headless::HeadlessRunner::run(
            options, {gameEntryPoints(), SALON_TEST_ASSETS, &m_capture, {}});
    }

    engine::Image shot(const std::string& name) {
        return salon::render_test::loadPng((m_dir / (name + ".png")).string());
    }

    fs::path m_dir;
    engine::sdl::OffscreenFrameCapture m_capture;
};

TEST_F(GameFrames, ScreensMatchTheirReferences) {
    // One run visits the four screens in turn, so each shot depends on the taps and waits before
    // it.
    ASSERT_EQ(play("shot splash\n"
                   "tap 398 236\n"
                   "wait 3\n"
                   "shot title\n"
                   "wait 2.5\n"
                   "tap 400 120\n"
                   "wait 4\n"
                   "shot select\n"
                   "wait 3\n"
                   "tap 220 776\n"
                   "wait 4\n"
                   "shot makeover\n"),
              0);
    for (const char* name : {"splash", "title", "select", "makeover"}) {
        const engine::Image frame = shot(name);
        // A wrong size ends the test here, while a mismatch below lets the remaining screens be
        // compared too.
        ASSERT_EQ(frame.width, 768) << name;
        ASSERT_EQ(frame.height, 1024) << name;
        const auto result = salon::render_test::matchReference(std::string("game-") + name, frame);
        EXPECT_TRUE(result.ok) << name << ": " << result.message;
    }
}

TEST_F(GameFrames, DoubleSizeFrameShowsTheDesignAtTwiceTheSize) {
    // 1536 by 2048 reports a 768 by 1024 window and is drawn at twice the scale: the same
    // picture as the 768 by 1024 splash, once both are brought to one size.
    ASSERT_EQ(play("shot splash\n", 1536, 2048), 0);
    const engine::Image big = shot("splash");
    ASSERT_EQ(big.width, 1536);
    const engine::Image reference =
        salon::render_test::loadPng(std::string(SALON_RENDER_REFERENCES) + "/game-splash.png");
    ASSERT_FALSE(reference.rgba.empty());
    // References are stored at a quarter size, 192 by 256 here, and 1536 by 2048 divided by 8
    // gives the same. The limit is doubled to 3 because the two pictures were drawn at different
    // scales.
    EXPECT_LT(salon::render_test::meanAbsDiff(salon::render_test::downscale(big, 8), reference),
              salon::render_test::kReferenceTolerance * 2);
}

} // namespace
