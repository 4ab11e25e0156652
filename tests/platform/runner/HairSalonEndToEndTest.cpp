// The hair salon through `salon --headless`: the demo haircut (scissors across the hair,
// then yellow dye), and ten minutes of every tool in turn, after which the scene holds no
// more nodes than after the first round.
#include "RunnerProcess.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

std::string text(const json& e, const char* key) {
    return e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : std::string();
}

// Plays of `file` from frame `from` on.
int effectPlays(const RunnerProcess::Result& r, const std::string& file, unsigned from = 0) {
    int n = 0;
    for (const json& e : events(r, "effect")) {
        n += text(e, "file") == file && e["frame"].get<unsigned>() >= from ? 1 : 0;
    }
    return n;
}

struct Strands {
    int count = 0;
    int cut = 0;    // shorter than any fresh strand (0.8)
    int yellow = 0; // tinted with the yellow dye
};

Strands strandsOf(const json& tree) {
    Strands s;
    for (const json& n : tree.at("nodes")) {
        if (text(n, "image") != "hair_stright_Gray_1.png") {
            continue;
        }
        ++s.count;
        s.cut += n["sy"].get<float>() < 0.79f ? 1 : 0;
        s.yellow += n["color"] == json::array({254, 209, 0}) ? 1 : 0;
    }
    return s;
}

int particlesIn(const json& tree) {
    int n = 0;
    for (const json& node : tree.at("nodes")) {
        n += text(node, "type") == "ParticleSystem" ? 1 : 0;
    }
    return n;
}

TEST(HairSalonEndToEnd, TheDemoHaircutCutsThenColours) {
    RunnerProcess salon;
    const auto r = salon.run({"--headless", "--script", SALON_SOURCE_DIR "/assets/demo/haircut.txt",
                              "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = events(r, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["name"], "hair_salon_5");
    const auto salonFrame = scenes.back()["frame"].get<unsigned>();

    EXPECT_EQ(effectPlays(r, "scissor.mp3", salonFrame), 1);
    EXPECT_EQ(effectPlays(r, "hair_color.m4a", salonFrame), 1);
    EXPECT_EQ(effectPlays(r, "Button_press.m4a", salonFrame), 1); // cancel

    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 2u);
    const Strands cut = strandsOf(trees[0]);
    EXPECT_EQ(cut.count, 124);
    EXPECT_GT(cut.cut, 20);
    EXPECT_EQ(cut.yellow, 0);
    // The clippings of the cut are still falling half a second after it.
    EXPECT_GT(particlesIn(trees[0]), 2);
    const Strands dyed = strandsOf(trees[1]);
    EXPECT_GT(dyed.yellow, 10);
    EXPECT_EQ(dyed.cut, cut.cut);
}

// One round of every tool, about ten seconds, from page 1 back to page 1.
std::string oneRound(int bottle) {
    std::ostringstream s;
    const char* left = "drag 720 60 420 60 0.2 4\nwait 0.3\n";
    const char* right = "drag 40 60 340 60 0.2 4\nwait 0.3\n";
    s << "tap 571 170\n"                 // dryer
      << "drag 360 760 380 700 0.5 15\n" // fanned over the head
      << "drag 100 400 100 500 0.5 15\n" // blown to one side
      << "tap 242 164\n"                 // comb
      << "drag 360 600 460 600 0.5 15\n"
      << left            // page 2
      << "tap 213 161\n" // curler
      << "drag 150 600 600 600 0.5 15\n"
      << "tap 571 161\n" // straightener
      << "drag 150 650 600 650 0.5 15\n"
      << left            // page 3
      << "tap 229 161\n" // scissors
      << "drag 150 600 600 600 1 30\n"
      << "tap 571 161\n" // razor
      << "drag 150 780 600 780 1 30\n"
      << left            // page 4
      << "tap 229 212\n" // oil
      << "drag 150 760 600 760 1.5 60\n"
      << "tap 571 212\n" // colour page
      << "tap " << 138 + 100 * bottle << " 212\n"
      << "drag 150 560 600 560 0.5 15\n"
      << "tap 680 350\nwait 0.3\n" // cancel: page 4
      << right << right << right;  // page 1
    return s.str();
}

TEST(HairSalonEndToEnd, TenMinutesOfHaircutsLeaveNoMoreNodesThanTheFirstRound) {
    std::ostringstream script;
    script << "tap 398 236\nwait 3.5\ntap 400 200\nwait 6\ntap 224 199\nwait 4.5\n";
    script << oneRound(0) << "dump\n";
    for (int round = 1; round < 60; ++round) {
        script << oneRound(round % 6);
    }
    script << "dump\nquit\n";
    RunnerProcess salon;
    salon.write("haircuts.txt", script.str());
    const auto r =
        salon.run({"--headless", "--script", "haircuts.txt", "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 2u);
    const double first = trees[0]["t"].get<double>();
    const double last = trees[1]["t"].get<double>();
    // Ten minutes of play after the first round.
    EXPECT_GE(last - first, 590.0);
    const std::size_t early = trees[0]["nodes"].size();
    const std::size_t late = trees[1]["nodes"].size();
    EXPECT_LE(late, early) << "first round " << early << " nodes, ten minutes later " << late;
    EXPECT_EQ(effectPlays(r, "scissor.mp3"), 60);
    std::cout << "nodes after the first round: " << early << " (t=" << first
              << " s), after ten more minutes: " << late << " (t=" << last << " s)\n";
}

} // namespace
} // namespace engine::headless::testing
