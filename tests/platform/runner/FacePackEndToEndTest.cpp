// Whole treatments through `salon --headless`: from the splash to the face makeover, the
// cream heart over the face, the shower, and the completion burst; and the demo script,
// which goes on to the back spa's soap and steamer.
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

TEST(FacePackEndToEnd, CreamThenShowerFiresTheBurst) {
    RunnerProcess salon;
    salon.write("facepack.txt", R"(# splash -> title -> activity select -> face makeover
tap 398 236
wait 3.5
# girl 1
tap 400 200
wait 4
wait 2
# the face makeover icon, then its intro
tap 224 772
wait 4.5
# the cream heart from page 1 over the face, and back
drag 300 167 385 552 0.5 12
wait 0.5
dump
# the shower, grabbed through its zone on the strip, over the face
drag 600 210 500 500 1.5 60
wait 0.5
dump
)");
    const auto r =
        salon.run({"--headless", "--script", "facepack.txt", "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;

    const auto scenes = events(r, "scene");
    ASSERT_FALSE(scenes.empty());
    ASSERT_EQ(scenes.back()["name"], "MakeOver_1");

    // Cream: the line once per drag, the looping cream sound, the request for the shower.
    EXPECT_EQ(effectsOf(r, "aha face pack.mp3").size(), 1u);
    const auto cream = effectsOf(r, "apply cream.mp3");
    ASSERT_EQ(cream.size(), 1u);
    EXPECT_EQ(cream[0]["loop"], true);
    EXPECT_EQ(effectsOf(r, "shower plz.mp3").size(), 1u);

    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 2u);
    const auto mask = nodeWithImage(trees[0], "make0ver_purple_mask.png");
    ASSERT_TRUE(mask);
    EXPECT_GT((*mask)["opacity"].get<int>(), 0);

    // Shower: looping water sound, then the pack and the dirt are gone with the line and
    // the burst.
    const auto shower = effectsOf(r, "shower.mp3");
    ASSERT_EQ(shower.size(), 1u);
    EXPECT_EQ(shower[0]["loop"], true);
    const auto aha = effectsOf(r, "aha.mp3");
    ASSERT_EQ(aha.size(), 1u);
    const auto burstSound = effectsOf(r, "Sound Particle.m4a");
    ASSERT_EQ(burstSound.size(), 1u);
    EXPECT_EQ(burstSound[0]["frame"], aha[0]["frame"]);
    const auto particles = events(r, "particle");
    const bool burst = std::any_of(particles.begin(), particles.end(), [](const json& p) {
        return text(p, "file") == "ToolFinish_phase1.plist";
    });
    EXPECT_TRUE(burst);

    const auto washed = nodeWithImage(trees[1], "make0ver_purple_mask.png");
    const auto dirt = nodeWithImage(trees[1], "Makeover_face_dairty_mack.png");
    ASSERT_TRUE(washed && dirt);
    EXPECT_EQ((*washed)["opacity"], 0);
    EXPECT_EQ((*dirt)["visible"], false);
}

// The demo script as shipped: after the face pack, back to the activity list and into the
// back spa, where the soap scrubs foam onto the back and the steamer takes it off.
TEST(FacePackEndToEnd, DemoScriptGoesOnToSoapAndSteamInTheBackSpa) {
    RunnerProcess salon;
    const auto r = salon.run({"--headless", "--script",
                              std::string(SALON_SOURCE_DIR) + "/assets/demo/face-pack.txt",
                              "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;

    const auto scenes = events(r, "scene");
    ASSERT_FALSE(scenes.empty());
    ASSERT_EQ(scenes.back()["name"], "Back_spa_4");
    const int opened = scenes.back()["frame"].get<int>();
    const auto since = [&](const std::string& file) {
        std::vector<json> out;
        for (const json& e : effectsOf(r, file)) {
            if (e["frame"].get<int>() >= opened) {
                out.push_back(e);
            }
        }
        return out;
    };

    // Soap: the looping scrub, then the request for the steamer.
    const auto scrub = since("scruber.mp3");
    ASSERT_EQ(scrub.size(), 1u);
    EXPECT_EQ(scrub[0]["loop"], true);
    EXPECT_EQ(since("wipe of the back.mp3").size(), 1u);

    // Steamer: its loop, then the line and the burst on the same frame.
    const auto steam = since("golden liquid remover.mp3");
    ASSERT_EQ(steam.size(), 1u);
    EXPECT_EQ(steam[0]["loop"], true);
    const auto line = since("its quite relaxing.mp3");
    ASSERT_EQ(line.size(), 1u);
    const auto burstSound = since("Sound Particle.m4a");
    ASSERT_EQ(burstSound.size(), 2u);
    EXPECT_EQ(burstSound[0]["frame"], line[0]["frame"]);
    const auto particles = events(r, "particle");
    const bool burst = std::any_of(particles.begin(), particles.end(), [&](const json& p) {
        return text(p, "file") == "ToolFinish_phase1.plist" && p["frame"].get<int>() >= opened;
    });
    EXPECT_TRUE(burst);

    // The three dumps: the face pack's, foam on the back, the back clean again.
    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 3u);
    const auto foamed = nodeWithImage(trees[1], "Back_spa_cream-1.png");
    const auto steamed = nodeWithImage(trees[2], "Back_spa_cream-1.png");
    ASSERT_TRUE(foamed && steamed);
    EXPECT_GT((*foamed)["opacity"].get<int>(), 100);
    EXPECT_EQ((*steamed)["opacity"], 0);
}

} // namespace
} // namespace engine::headless::testing
