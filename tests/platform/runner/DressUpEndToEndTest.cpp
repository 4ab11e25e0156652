// The play-through of assets/demo/makeup-dressup.txt through `salon --headless`: a dress
// chosen in the makeup is worn on entering the dress-up; a top chosen there sends the dress
// away and brings bottom 1 with it; back in the makeup the dress is off. The journal's
// trees and, in a build that draws, the shots show it.
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

// The node of a tree showing `image`, or an empty object.
json nodeShowing(const json& tree, const std::string& image) {
    for (const json& n : tree.at("nodes")) {
        if (text(n, "image") == image) {
            return n;
        }
    }
    return json::object();
}

bool at(const json& node, double x, double y) {
    return !node.empty() && node["x"] == x && node["y"] == y;
}

int distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST(DressUpEndToEnd, AMakeupDressIsWornThereAndATopThereTakesItOff) {
    RunnerProcess salon;
    const auto r =
        salon.run({"--headless", "--script", SALON_SOURCE_DIR "/assets/demo/makeup-dressup.txt",
                   "--journal", "{dir}/journal.jsonl", "--shots", "{dir}"});
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<std::string> activities;
    for (const json& s : events(r, "scene")) {
        const std::string name = text(s, "name");
        if (name == "MakeUp_2" || name == "DressUp_6") {
            activities.push_back(name);
        }
    }
    EXPECT_EQ(activities, (std::vector<std::string>{"MakeUp_2", "DressUp_6", "MakeUp_2"}));
    EXPECT_EQ(effectPlays(r, "Dress.mp3"), 1);            // the makeup's dress
    EXPECT_EQ(effectPlays(r, "selection button.mp3"), 2); // its tool, the top's button
    EXPECT_EQ(effectPlays(r, "Hair.mp3"), 1);             // the dress-up's top

    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 3u);
    // Entering the dress-up: the makeup's dress, no top and bottom.
    EXPECT_TRUE(at(nodeShowing(trees[0], "DressUP_dress_ (3).png"), 351, 385));
    EXPECT_TRUE(at(nodeShowing(trees[0], "DressUP_top_ (1).png"), 10000, 10000));
    EXPECT_TRUE(at(nodeShowing(trees[0], "DressUP_bottom_ (1).png"), 10000, 10000));
    // Top 3 chosen: bottom 1 comes with it, the dress goes.
    EXPECT_TRUE(at(nodeShowing(trees[1], "DressUP_top_ (3).png"), 386, 639));
    EXPECT_TRUE(at(nodeShowing(trees[1], "DressUP_bottom_ (1).png"), 382, 530));
    EXPECT_TRUE(at(nodeShowing(trees[1], "DressUP_dress_ (3).png"), 15000, 15000));
    for (const json& tree : {trees[0], trees[1]}) {
        int strips = 0;
        for (const json& n : tree.at("nodes")) {
            strips += text(n, "cls") == "SlidingLayer";
        }
        EXPECT_EQ(strips, 10); // one per category, however often a strip was opened
    }
    // Back in the makeup: no dress (its layer waits off the screen with item 1).
    EXPECT_TRUE(at(nodeShowing(trees[2], "dress_ (1).png"), 10000, 10000));

    // Shots exist only in a build that draws (the SDL backend, offscreen).
    const std::filesystem::path dir(salon.dir());
    const auto dressed = readPng(dir / "dressup-dress.png");
    const auto top = readPng(dir / "dressup-top.png");
    const auto makeupDress = readPng(dir / "makeup-dress.png");
    const auto makeupAfter = readPng(dir / "makeup-no-dress.png");
    if (!dressed || !top || !makeupDress || !makeupAfter) {
        GTEST_SKIP() << "no renderer in this build: " << r.err;
    }
    ASSERT_EQ(top->width, 768);
    ASSERT_EQ(top->height, 1024);
    // Left of her knees the dress's skirt gives way to the room once the top is on.
    EXPECT_GT(distance(colourAt(*dressed, 260, 380), colourAt(*top, 260, 380)), 60);
    // In the makeup the dress under the tool board is gone on the second visit.
    EXPECT_GT(distance(colourAt(*makeupDress, 200, 30), colourAt(*makeupAfter, 200, 30)), 60);
}

// Two fingers lifted together, one on the open strip's category button and one on a
// thumbnail: the button rebuilds the strip, and the old strip's holder, gone from the
// scene, is handed nothing more of the set (no "Assert failed" in the log). The thumbnail
// of the strip that left fires nothing; the new strip takes the next tap.
TEST(DressUpEndToEnd, ACategoryAndAThumbnailLiftedTogether) {
    RunnerProcess salon;
    const std::string script = salon.write("two-fingers.txt", R"(tap 398 236
wait 3.5
tap 400 200
wait 6
tap 543 199
wait 3.5
tap 370 140
wait 1
touches down 0 370 140 1 715 532
touches up 0 370 140 1 715 532
wait 1
tap 715 532
wait 1
)");
    const auto r =
        salon.run({"--headless", "--script", script, "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<std::string> heard;
    for (const json& e : events(r, "effect")) {
        const std::string file = text(e, "file");
        if (file == "selection button.mp3" || file == "Crown.mp3") {
            heard.push_back(file);
        }
    }
    // Button 2 (the crown) twice, then only the later tap's thumbnail.
    EXPECT_EQ(heard, (std::vector<std::string>{"selection button.mp3", "selection button.mp3",
                                               "Crown.mp3"}));
    for (const json& e : events(r, "log")) {
        EXPECT_FALSE(text(e, "text").starts_with("Assert failed")) << text(e, "text");
    }
}

} // namespace
} // namespace engine::headless::testing
