// Runs the built `salon --headless` as outside tools do: a script in, exit status,
// standard error and the journal out.
#include "RunnerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

const json* firstWhere(const std::vector<json>& list, const std::string& key, const json& value) {
    for (const json& e : list) {
        if (e.contains(key) && e[key] == value) {
            return &e;
        }
    }
    return nullptr;
}

std::vector<std::string> sceneNames(const RunnerProcess::Result& r) {
    std::vector<std::string> names;
    for (const json& e : events(r, "scene")) {
        names.push_back(e.value("name", ""));
    }
    return names;
}

const json* nodeWithImage(const json& tree, const std::string& image) {
    return firstWhere(tree["nodes"].get<std::vector<json>>(), "image", image);
}

TEST(RunnerEndToEnd, SplashPlayButtonHostCallbacksAndJournal) {
    RunnerProcess salon;
    salon.write("play.txt", R"(# the splash, then the title screen
dump
tap 398 236
wait 0.5
host scale 89
frames 1
host ad-available
frames 1
dump
quit
tap 1 1
)");
    const auto r = salon.run(
        {"--headless", "--script", "play.txt", "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.journalWritten);

    // Every line carries the time, the frame and the kind.
    for (const json& e : r.journal) {
        ASSERT_TRUE(e.contains("t") && e["t"].is_number()) << e;
        ASSERT_TRUE(e.contains("frame") && e["frame"].is_number_unsigned()) << e;
        ASSERT_TRUE(e.contains("ev") && e["ev"].is_string()) << e;
    }

    const auto scenes = sceneNames(r);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "SplashActivity");
    EXPECT_EQ(scenes[1], "HelloWorld");

    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 2u);
    const json* play = nodeWithImage(trees[0], "play_portrait.png");
    ASSERT_NE(play, nullptr) << trees[0].dump();
    EXPECT_FLOAT_EQ((*play)["x"].get<float>(), 398.f);
    EXPECT_FLOAT_EQ((*play)["y"].get<float>(), 236.f);
    EXPECT_EQ(nodeWithImage(trees[1], "play_portrait.png"), nullptr);

    const auto music = events(r, "music");
    const json* bgm = firstWhere(music, "op", "play");
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ((*bgm)["file"], "twinkla makeover BGM.mp3");
    EXPECT_EQ((*bgm)["loop"], true);
    // The title screen follows the tap on the next frame.
    const auto sceneEvents = events(r, "scene");
    EXPECT_GT(sceneEvents[1]["frame"].get<std::uint64_t>(), (*bgm)["frame"].get<std::uint64_t>());

    const auto stores = events(r, "store");
    const json* ratio = nullptr;
    for (const json& s : stores) {
        // Launch writes 1.0 first; the screen fit writes its own value after.
        if (s["key"] == "Scale_Ratio") {
            ratio = &s;
        }
    }
    ASSERT_NE(ratio, nullptr);
    EXPECT_NEAR((*ratio)["value"].get<double>(), 0.91, 1e-6);
    const json* ad = firstWhere(stores, "key", "isAdColonyAdAvailable");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ((*ad)["value"], true);
    const auto boxes = events(r, "msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "AdColony ad Available");
    EXPECT_EQ(boxes[0]["text"], "AdColony ad Available");
    EXPECT_FALSE(events(r, "flush").empty());

    // The splash asks the host to hide its button; the game's log lines are journaled.
    EXPECT_NE(firstWhere(events(r, "host"), "method", "hideMore"), nullptr);
    EXPECT_NE(firstWhere(events(r, "log"), "text", "method called"), nullptr);

    // wait 0.5 is 30 frames; the run ends at quit, so the tap after it never happens.
    const std::uint64_t lastFrame = r.journal.back()["frame"];
    EXPECT_GE(lastFrame, 1u + 2u + 30u + 2u);
    EXPECT_LE(lastFrame, 1u + 2u + 30u + 2u + 1u);
}

TEST(RunnerEndToEnd, DesignPointsFollowTheWindowSize) {
    // On 320 by 480 the play button is stretched into place; the same design point hits it.
    RunnerProcess salon;
    const auto r = salon.run({"--headless", "--size", "320x480", "--script", "-", "--journal",
                              "{dir}/journal.jsonl"},
                             "tap 398 236\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = sceneNames(r);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[1], "HelloWorld");
}

TEST(RunnerEndToEnd, RunsRepeatAndKeepAwayFromThePlayersSettings) {
    RunnerProcess salon;
    const std::string script = "frames 3\ntap 398 236\nwait 1\ndump\n";
    const auto a = salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl"},
                             script);
    const auto b = salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl"},
                             script);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.journal, b.journal);
    // Settings went to a scratch folder, not under $HOME or $XDG_DATA_HOME.
    EXPECT_FALSE(std::filesystem::exists(salon.dir() + "/xdg"));
    EXPECT_FALSE(std::filesystem::exists(salon.dir() + "/.local"));

    const auto c = salon.run({"--headless", "--data-dir", "{dir}/data"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_TRUE(std::filesystem::exists(salon.dir() + "/data/settings.json"));
}

TEST(RunnerEndToEnd, ShotWithoutARendererSaysSoAndGoesOn) {
    RunnerProcess salon;
    const auto r = salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl",
                              "--shots", "{dir}"},
                             "shot splash\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("shot splash"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("renderer"), std::string::npos) << r.err;
    bool journaled = false;
    for (const json& e : events(r, "log")) {
        journaled |= e["text"].get<std::string>().find("shot splash") != std::string::npos;
    }
    EXPECT_TRUE(journaled);
}

TEST(RunnerEndToEnd, BadInputEndsWithStatusTwoBeforeAnythingRuns) {
    RunnerProcess salon;
    salon.write("bad.txt", "dump\ntap 1 2\nwait -1\n");
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    };
    const Case cases[] = {
        {{"--headless", "--script", "bad.txt", "--journal", "{dir}/journal.jsonl"},
         "",
         "bad.txt:3: wait: seconds must not be negative"},
        {{"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl"},
         "frames 1\nsnap 1\n",
         "<stdin>:2: unknown command 'snap'"},
        {{"--headless", "--speed", "2"}, "", "unknown option '--speed'"},
        {{"--headless", "--size", "big"}, "", "bad --size 'big'"},
    };
    for (const Case& c : cases) {
        const auto r = salon.run(c.args, c.input);
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_FALSE(r.journalWritten) << c.err;
    }
    const auto help = salon.run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    const auto missing = salon.run({"--headless", "--script", "nowhere.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nowhere.txt"), std::string::npos);
}

} // namespace
} // namespace engine::headless::testing
