// The hair spa's shampoo stage through `salon --headless`, played by the demo script
// assets/demo/hair-spa-shampoo.txt: the soap foams one bubble, the shower rinses it away
// with some of the dirt, and the stage ends in its line and the burst.
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

int visibleBubbles(const json& tree) {
    const auto bubbles = nodesWithImage(tree, "hair_spa_Shampoo_Bubble.png");
    return static_cast<int>(std::count_if(bubbles.begin(), bubbles.end(), [](const json& b) {
        return b["visible"] == true && b["opacity"].get<int>() > 0;
    }));
}

TEST(HairSpaEndToEnd, TheShampooStageEndsInItsLineAndTheBurst) {
    RunnerProcess salon;
    const auto r =
        salon.run({"--headless", "--script", SALON_SOURCE_DIR "/assets/demo/hair-spa-shampoo.txt",
                   "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;

    const auto scenes = events(r, "scene");
    ASSERT_FALSE(scenes.empty());
    ASSERT_EQ(scenes.back()["name"], "Hair_spa_3");
    EXPECT_EQ(effectsOf(r, "Hair Spa.mp3").size(), 1u);

    // The soap: its spreading sound loops over the hair, one bubble foams, and letting go
    // asks for the shower.
    const auto spread = effectsOf(r, "shampoo spread.mp3");
    ASSERT_EQ(spread.size(), 1u);
    EXPECT_EQ(spread[0]["loop"], true);
    EXPECT_EQ(effectsOf(r, "shower plz.mp3").size(), 1u);
    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_EQ(visibleBubbles(trees[0]), 1);

    // The shower: its loop, then the bubble rinsed away, "good.mp3" with the burst, and
    // the dirt thinner by 3 for each of the 25 moves.
    const auto shower = effectsOf(r, "shower.mp3");
    ASSERT_EQ(shower.size(), 1u);
    EXPECT_EQ(shower[0]["loop"], true);
    const auto good = effectsOf(r, "good.mp3");
    ASSERT_EQ(good.size(), 1u);
    const auto burstSound = effectsOf(r, "Sound Particle.m4a");
    ASSERT_EQ(burstSound.size(), 1u);
    EXPECT_EQ(burstSound[0]["frame"], good[0]["frame"]);
    const auto particles = events(r, "particle");
    EXPECT_TRUE(std::any_of(particles.begin(), particles.end(), [](const json& p) {
        return text(p, "file") == "ToolFinish_phase1.plist";
    }));
    EXPECT_EQ(visibleBubbles(trees[1]), 0);
    const auto dirt = nodesWithImage(trees[1], "hair_spa_dirt.png");
    ASSERT_EQ(dirt.size(), 1u);
    EXPECT_EQ(dirt[0]["opacity"], 255 - 25 * 3);
}

} // namespace
} // namespace engine::headless::testing
