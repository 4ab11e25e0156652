/*
 * Checks the transition demo mostly from outside: the built binary runs in a scratch folder and is
 * judged by its exit status, its standard error and the pictures it leaves. The option parser is
 * tested in process instead. The expected file names are built from TransitionDemo's own name
 * lists, so a renamed transition needs no edit here, while a changed number of names does.
 */
#include "RunnerProcess.h"

#include "app/TransitionDemo.h"
#include "engine/textures/ImageDecoder.h"
#include "platform/headless/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace engine::headless {
namespace {

namespace fs = std::filesystem;
using testing::RunnerProcess;

TEST(TransitionDemoOption, IsReadWithItsFolder) {
    const auto parsed = CommandLine::parse({"--headless", "--demo-transitions", "pictures"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.options.demoTransitionsDir, "pictures");
    const auto missing = CommandLine::parse({"--demo-transitions"});
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(*missing.error, "--demo-transitions needs a value");
    EXPECT_NE(CommandLine::usage("salon").find("--demo-transitions DIR"), std::string::npos);
}

// The whole demo at a small size: a picture at a quarter and at half of every
// transition and grid effect, each of the frame's size.
TEST(TransitionDemo, WritesAPictureOfEveryTransitionAndEffect) {
    RunnerProcess salon;
    const auto r =
        salon.run({"--headless", "--demo-transitions", "{dir}/pictures", "--size", "96x128"});
    // Status 1 also covers real failures, so the message decides: without "no renderer" in it the
    // run goes on to the assertion below and fails with its error text.
    if (r.status == 1 && r.err.find("no renderer") != std::string::npos) {
        GTEST_SKIP() << "built without a renderer to draw with";
    }
    ASSERT_EQ(r.status, 0) << r.err;
    std::set<std::string> expected;
    // Index 3 of kind "effect" with the name N gives effect-03-N-25.png and effect-03-N-50.png.
    const auto add = [&expected](const char* kind, std::size_t n, const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02zu", n);
        for (const char* percent : {"25", "50"}) {
            expected.insert(std::string(kind) + "-" + number + "-" + name + "-" + percent + ".png");
        }
    };
    for (std::size_t n = 0; n < TransitionDemo::transitionNames().size(); ++n) {
        add("transition", n, TransitionDemo::transitionNames()[n]);
    }
    for (std::size_t n = 0; n < TransitionDemo::effectNames().size(); ++n) {
        add("effect", n, TransitionDemo::effectNames()[n]);
    }
    // 55 names at two percentages make 110. The set drops duplicates, so two names that collided
    // would show here as a lower count.
    ASSERT_EQ(expected.size(), 110u);
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(fs::path(salon.dir()) / "pictures")) {
        written.insert(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        Image image;
        ASSERT_TRUE(ImageDecoder::decodePng(bytes.data(), bytes.size(), image)) << entry.path();
        EXPECT_EQ(image.width, 96);
        EXPECT_EQ(image.height, 128);
    }
    EXPECT_EQ(written, expected);
}

TEST(TransitionDemo, AFolderThatCannotBeMadeEndsWithStatusOne) {
    RunnerProcess salon;
    // A plain file as the parent means that no folder can be made beneath it.
    salon.write("file", "");
    const auto r = salon.run({"--headless", "--demo-transitions", "{dir}/file/pictures"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot make folder"), std::string::npos) << r.err;
}

// A frame past what the offscreen pictures can be drawn at is refused before anything is
// drawn or written.
TEST(TransitionDemo, AFrameTooLargeEndsWithStatusTwoAndNoPictures) {
    RunnerProcess salon;
    // The limit equals 3072 by 4096. 3073x4096 is 12587008 pixels, one row of 4096 too many; the
    // other two are 16777216. The runs share one scratch folder, so a folder left by an earlier
    // size would fail the later checks too.
    for (const char* size : {"4096x4096", "3073x4096", "16384x1024"}) {
        const auto r =
            salon.run({"--headless", "--demo-transitions", "{dir}/pictures", "--size", size});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_NE(r.err.find("at most 12582912 pixels"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(fs::path(salon.dir()) / "pictures")) << size;
    }
}

} // namespace
} // namespace engine::headless
