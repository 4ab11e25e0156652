// The makeup play-through of assets/demo through `salon --headless`: the comb opens the
// hair strip, a thumbnail puts hair style 3 on the girl with its sparkle; the journal
// and, in a build that draws, the shots show it.
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

bool near(const std::array<int, 3>& a, const std::array<int, 3>& b, int tolerance) {
    return std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
           std::abs(a[2] - b[2]) <= tolerance;
}

TEST(MakeupEndToEnd, TheCombOpensTheHairStripAndAThumbnailPutsTheHairOn) {
    RunnerProcess salon;
    const auto r =
        salon.run({"--headless", "--script", SALON_SOURCE_DIR "/assets/demo/makeup-hair.txt",
                   "--journal", "{dir}/journal.jsonl", "--shots", "{dir}"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = events(r, "scene");
    ASSERT_FALSE(scenes.empty());
    ASSERT_EQ(scenes.back()["name"], "MakeUp_2");

    EXPECT_EQ(effectPlays(r, "selection button.mp3"), 1);
    EXPECT_EQ(effectPlays(r, "Hair.mp3"), 1);
    bool sparkle = false;
    for (const json& p : events(r, "particle")) {
        sparkle |=
            text(p, "file") == "hair.plist" && p["x"] == 383.0 && p["y"] == 510.0 && p["z"] == 100;
    }
    EXPECT_TRUE(sparkle);

    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 1u);
    int strips = 0;
    bool hair = false, towelGone = false;
    for (const json& n : trees[0].at("nodes")) {
        strips += text(n, "cls") == "SlidingLayer";
        hair |= text(n, "image") == "hair-3.png" && n["x"] == 383.0 && n["y"] == 510.0;
        towelGone |= text(n, "image") == "MakeOver_character_towel.png" && n["x"] == 120000.0;
    }
    EXPECT_EQ(strips, 10); // one per family, however often a strip was opened
    EXPECT_TRUE(hair);
    EXPECT_TRUE(towelGone);

    // Shots exist only in a build that draws (the SDL backend, offscreen).
    const std::filesystem::path dir(salon.dir());
    const auto before = readPng(dir / "makeup-hair-strip.png");
    const auto during = readPng(dir / "makeup-hair-sparkle.png");
    const auto after = readPng(dir / "makeup-hair.png");
    if (!before || !during || !after) {
        GTEST_SKIP() << "no renderer in this build: " << r.err;
    }
    ASSERT_EQ(after->width, 768);
    ASSERT_EQ(after->height, 1024);
    // Above the forehead the towel (off-white) gave way to the hair (darker, not white).
    const auto towel = colourAt(*before, 383, 800);
    const auto ring = colourAt(*after, 383, 800);
    EXPECT_TRUE(near(towel, {0xf4, 0xf1, 0xe8}, 40))
        << towel[0] << "," << towel[1] << "," << towel[2];
    EXPECT_TRUE(!near(ring, towel, 60) && ring[0] + ring[1] + ring[2] < 3 * 180)
        << ring[0] << "," << ring[1] << "," << ring[2];
    // The sparkle flies around its point a few frames after the tap and is gone later.
    int changed = 0;
    for (int y = 470; y < 550; ++y) {
        for (int x = 343; x < 423; ++x) {
            changed += !near(colourAt(*during, x, y), colourAt(*after, x, y), 30);
        }
    }
    EXPECT_GT(changed, 20);
}

} // namespace
} // namespace engine::headless::testing
