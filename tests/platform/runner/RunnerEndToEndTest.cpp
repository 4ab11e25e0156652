// Runs the built `salon --headless` as outside tools do: a script in, exit status,
// standard error and the journal out.
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

// The first entry of `list` (events, or a tree's nodes) whose `key` is `value`.
template <class List>
std::optional<json> firstWhere(const List& list, const std::string& key, const json& value) {
    // Entries are searched in list order and the match is returned as a copy. The contains check
    // comes first because reading a missing key from a const json object is undefined, so an entry
    // without the key simply does not match.
    for (const json& e : list) {
        if (e.contains(key) && e[key] == value) {
            return e;
        }
    }
    return std::nullopt;
}

// Names come in journal order with repeats kept, so going back to a screen shows up as a second
// entry. A scene event without a name gives "".
std::vector<std::string> sceneNames(const RunnerProcess::Result& r) {
    std::vector<std::string> names;
    for (const json& e : events(r, "scene")) {
        names.push_back(e.value("name", ""));
    }
    return names;
}

TEST(RunnerEndToEnd, SplashPlayButtonHostCallbacksAndJournal) {
    RunnerProcess salon;
    // The bare name works on the command line below because write puts the file in the scratch
    // folder and run starts the program there.
    salon.write("play.txt", R"(# the splash, then the title screen
dump
tap 398 236
wait 0.5
pause
resume
surface-lost
host scale 89
frames 1
host ad-available
frames 1
dump
quit
tap 1 1
)");
    const auto r =
        salon.run({"--headless", "--script", "play.txt", "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without this an absent journal would look like an empty one, and the loop below would pass
    // without checking a single line.
    ASSERT_TRUE(r.journalWritten);

    // Every line carries the time, the frame and the kind.
    for (const json& e : r.journal) {
        ASSERT_TRUE(e.contains("t") && e["t"].is_number()) << e;
        ASSERT_TRUE(e.contains("frame") && e["frame"].is_number_unsigned()) << e;
        ASSERT_TRUE(e.contains("ev") && e["ev"].is_string()) << e;
    }

    // A recreated surface keeps the running scene: no third scene.
    const auto scenes = sceneNames(r);
    // Fatal rather than EXPECT, since the lines below index both entries.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "SplashActivity");
    EXPECT_EQ(scenes[1], "HelloWorld");

    const auto trees = events(r, "tree");
    // The first dump comes before the tap and the second after the host calls, so the play button
    // must be in trees[0] and gone from trees[1].
    ASSERT_EQ(trees.size(), 2u);
    const auto play = nodeWithImage(trees[0], "play_portrait.png");
    ASSERT_TRUE(play) << trees[0].dump();
    EXPECT_FLOAT_EQ((*play)["x"].get<float>(), 398.f);
    EXPECT_FLOAT_EQ((*play)["y"].get<float>(), 236.f);
    EXPECT_FALSE(nodeWithImage(trees[1], "play_portrait.png"));

    const auto music = events(r, "music");
    // The first "play" in the journal counts as the start of the music. Its frame is compared
    // below with that of the second scene, which must be strictly later.
    const auto bgm = firstWhere(music, "op", "play");
    ASSERT_TRUE(bgm);
    EXPECT_EQ((*bgm)["file"], "twinkla makeover BGM.mp3");
    EXPECT_EQ((*bgm)["loop"], true);
    // The title screen follows the tap on the next frame.
    const auto sceneEvents = events(r, "scene");
    EXPECT_GT(sceneEvents[1]["frame"].get<std::uint64_t>(), (*bgm)["frame"].get<std::uint64_t>());

    // Background pauses the music; foreground with sound on resumes it.
    std::vector<std::string> ops;
    // The whole list of operations is compared, not just searched, so one extra, missing or
    // reordered music event fails the test.
    for (const json& m : music) {
        ops.push_back(m["op"]);
    }
    // The title screen resumes the music as it opens with sound on.
    std::vector<std::string> expected{"play", "volume"};
    if (scenes[1] == "HelloWorld") {
        expected.push_back("resume");
    }
    expected.insert(expected.end(), {"pause", "resume"});
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(events(r, "effect-pause-all").size(), 1u);
    EXPECT_EQ(events(r, "effect-resume-all").size(), 1u);

    const auto stores = events(r, "store");
    std::optional<json> ratio;
    // Each match overwrites the one before, so the loop leaves the last value written. firstWhere
    // would return the 1.0 from launch instead.
    for (const json& s : stores) {
        // Launch writes 1.0 first; the screen fit writes its own value after.
        if (s["key"] == "Scale_Ratio") {
            ratio = s;
        }
    }
    ASSERT_TRUE(ratio);
    EXPECT_NEAR((*ratio)["value"].get<double>(), 0.91, 1e-6);
    const auto ad = firstWhere(stores, "key", "isAdColonyAdAvailable");
    ASSERT_TRUE(ad);
    EXPECT_EQ((*ad)["value"], true);
    const auto boxes = events(r, "msgbox");
    // Exactly one box is expected for the single ad-available call. The check is fatal because
    // boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], "AdColony ad Available");
    EXPECT_EQ(boxes[0]["text"], "AdColony ad Available");
    EXPECT_FALSE(events(r, "flush").empty());

    // The splash asks the host to hide its button; the game's log lines are journaled.
    EXPECT_TRUE(firstWhere(events(r, "host"), "method", "hideMore"));
    EXPECT_TRUE(firstWhere(events(r, "log"), "text", "method called"));

    // wait 0.5 is 30 frames; the run ends at quit, so the tap after it never happens.
    const std::uint64_t lastFrame = r.journal.back()["frame"];
    // The sum is 35: 30 frames for the wait, 2 for the two "frames 1" lines and 3 for the rest.
    // One frame of slack is allowed, so a last frame of 35 or 36 passes.
    EXPECT_GE(lastFrame, 1u + 2u + 30u + 2u);
    EXPECT_LE(lastFrame, 1u + 2u + 30u + 2u + 1u);
}

TEST(RunnerEndToEnd, SplashTitleGirlSelectActivityAndBack) {
    RunnerProcess salon;
    // At 60 frames a second the waits are long enough to matter: 2.6 is 156 frames and 3.6 is 216.
    // There is no quit here, so the run must also end with status 0 when the script runs out.
    salon.write("visit.txt", R"(# splash, title, girl 2, the select screen, the face makeover, back
tap 398 236
wait 2.6
tap 655 130
wait 3.6
wait 1.9
tap 224 772
wait 1
dump
back
frames 2
)");
    const auto r =
        salon.run({"--headless", "--script", "visit.txt", "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The full sequence is compared. LevelScreen stands twice because "back" enters it again from
    // MakeOver_1, and the two frames after "back" give that change time to reach the journal.
    EXPECT_EQ(sceneNames(r),
              (std::vector<std::string>{"SplashActivity", "HelloWorld", "LevelScreen", "MakeOver_1",
                                        "LevelScreen"}));
    EXPECT_TRUE(firstWhere(events(r, "log"), "text", "character no=2"));
    EXPECT_TRUE(firstWhere(events(r, "effect"), "file", "play button.mp3"));
    EXPECT_TRUE(firstWhere(events(r, "effect"), "file", "Makeover.mp3"));

    // One analytics report per screen shown.
    std::vector<std::string> reports;
    for (const json& e : events(r, "http")) {
        reports.push_back(e.value("url", ""));
    }
    // Each name has to occur somewhere in at least one reported address. The search is
    // case-sensitive and does not look at the order or number of reports.
    for (const char* screen : {"Helloworld", "Level_Screen", "Makeover_1"}) {
        bool found = false;
        for (const std::string& url : reports) {
            found |= url.find(screen) != std::string::npos;
        }
        EXPECT_TRUE(found) << screen;
    }

    // The activity's frame: its background, the settings button at (85, 930).
    const auto trees = events(r, "tree");
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_TRUE(nodeWithImage(trees[0], "MakeOver_bg.png"));
    const auto settings = nodeWithImage(trees[0], "setting.png");
    ASSERT_TRUE(settings);
    // The horizontal centre is the box's left edge plus half its width: a left edge of 50 and a
    // width of 70 would give 85. One unit of tolerance absorbs rounding in the layout.
    EXPECT_NEAR((*settings)["wbox"][0].get<double>() + (*settings)["wbox"][2].get<double>() / 2, 85,
                1);
}

TEST(RunnerEndToEnd, DesignPointsFollowTheWindowSize) {
    // On 320 by 480 the play button is stretched into place; the same design point hits it.
    RunnerProcess salon;
    // With "-" the script is read from standard input, which run fills from its second argument.
    // The extra frame lets the tap's scene change happen before the script ends.
    const auto r = salon.run(
        {"--headless", "--size", "320x480", "--script", "-", "--journal", "{dir}/journal.jsonl"},
        "tap 398 236\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = sceneNames(r);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[1], "HelloWorld");
}

TEST(RunnerEndToEnd, RunsRepeatAndKeepAwayFromThePlayersSettings) {
    RunnerProcess salon;
    const std::string script = "frames 3\ntap 398 236\nwait 1\ndump\n";
    // Both runs share one scratch folder, but run deletes the old journal first, so b cannot pick
    // up what a wrote.
    const auto a =
        salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl"}, script);
    const auto b =
        salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl"}, script);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    // Every field takes part, including the time "t" of each event, so a value taken from the real
    // clock or an unseeded random source would make the runs differ.
    EXPECT_EQ(a.journal, b.journal);
    // Settings went to a scratch folder, not under $HOME or $XDG_DATA_HOME.
    EXPECT_FALSE(std::filesystem::exists(salon.dir() + "/xdg"));
    EXPECT_FALSE(std::filesystem::exists(salon.dir() + "/.local"));

    // An explicit data folder is the counterpart: there the settings must stay behind after the
    // run. No script is given, and the run still has to end by itself with status 0.
    const auto c = salon.run({"--headless", "--data-dir", "{dir}/data"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_TRUE(std::filesystem::exists(salon.dir() + "/data/settings.json"));
}

TEST(RunnerEndToEnd, JournalCanGoToStandardOutput) {
    RunnerProcess salon;
    const auto r = salon.run({"--headless", "--journal", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    // run collects only journal.jsonl, so r.journal is empty here and the events have to be parsed
    // from r.out.
    EXPECT_FALSE(r.journalWritten);
    bool splash = false;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        // parse throws on text that is not JSON, so the test also fails if anything but journal
        // lines reaches standard output.
        const json e = json::parse(line);
        splash |= e["ev"] == "scene" && e["name"] == "SplashActivity";
    }
    EXPECT_TRUE(splash) << r.out;
}

TEST(RunnerEndToEnd, ShotWithoutARendererSaysSoAndGoesOn) {
    RunnerProcess salon;
    const auto r = salon.run(
        {"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl", "--shots", "{dir}"},
        "shot splash\nframes 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // A build with the SDL backend draws the shot offscreen instead: a real PNG.
    const std::filesystem::path picture = std::filesystem::path(salon.dir()) / "splash.png";
    // The file's presence tells which kind of build is running, and each kind has its own
    // expectations. Status 0 is required of both.
    if (std::filesystem::exists(picture)) {
        std::ifstream in(picture, std::ios::binary);
        char signature[8] = {};
        in.read(signature, 8);
        // A PNG file starts with a non-text byte followed by the letters P, N and G, hence the
        // offset of 1.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG");
        EXPECT_EQ(r.err.find("renderer"), std::string::npos) << r.err;
        return;
    }
    EXPECT_NE(r.err.find("shot splash"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("renderer"), std::string::npos) << r.err;
    // The message must reach the journal as well as standard error, for tools that read only the
    // journal.
    bool journaled = false;
    for (const json& e : events(r, "log")) {
        journaled |= e["text"].get<std::string>().find("shot splash") != std::string::npos;
    }
    EXPECT_TRUE(journaled);
}

// A picture that cannot be written fails the run as a journal that cannot be written does:
// said once, the run stops, status 1.
TEST(RunnerEndToEnd, AShotThatCannotBeWrittenFailsTheRun) {
    RunnerProcess salon;
    salon.write("blocked", "a file where the shots folder goes");
    const auto r = salon.run({"--headless", "--script", "-", "--journal", "{dir}/journal.jsonl",
                              "--shots", "{dir}/blocked/sub"},
                             "shot first\nframes 1\nshot second\ndump\n");
    if (r.err.find("renderer") != std::string::npos) {
        GTEST_SKIP() << "this build writes no pictures: " << r.err;
    }
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("shot first: cannot create"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the run stopped"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("shot second"), std::string::npos) << r.err;
    EXPECT_TRUE(events(r, "tree").empty());
}

// What cannot be read or written ends the run with status 1 and says why, instead of
// running nothing, reading forever or losing the journal and reporting success.
TEST(RunnerEndToEnd, UnusableScriptsAndJournalsFailWithAClearMessage) {
    RunnerProcess salon;
    const std::string script = salon.write("w.txt", "wait 1\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--headless", "--script", "/dev/zero"}, "larger than 16777216 bytes"},
        {{"--headless", "--script", script, "--journal", "/dev/full"},
         "cannot write journal '/dev/full': No space left on device"},
        {{"--headless", "--script", script, "--journal", "{dir}/no/such/j.jsonl"},
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        const auto r = salon.run(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

TEST(RunnerEndToEnd, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    RunnerProcess salon;
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "f" of "frames" would become part of \xBF.
    const std::string script = salon.write("bom.txt", "\xEF\xBB\xBF"
                                                      "frames 2\ndump\n");
    const auto r =
        salon.run({"--headless", "--script", script, "--journal", "{dir}/journal.jsonl"});
    EXPECT_EQ(r.status, 0) << r.err;
    // One tree shows that the script was carried on to its second line.
    EXPECT_EQ(events(r, "tree").size(), 1u);
}

// The game itself under the monkey and the soak, briefly: both must find every activity
// behind the select screen and hold.
TEST(RunnerEndToEnd, MonkeyAndSoakReachEveryActivityAndHold) {
    RunnerProcess salon;
    // The fixed seed makes a failure repeatable with the same command.
    const auto monkey = salon.run({"--headless", "--monkey", "4000", "--seed", "11"});
    EXPECT_EQ(monkey.status, 0) << monkey.err;
    EXPECT_NE(monkey.err.find("every check held"), std::string::npos) << monkey.err;
    const auto soak = salon.run({"--headless", "--soak", "2", "--seed", "11"});
    EXPECT_EQ(soak.status, 0) << soak.err;
    EXPECT_NE(soak.err.find("every activity held steady"), std::string::npos) << soak.err;
    for (const char* activity :
         {"MakeOver_1", "MakeUp_2", "Hair_spa_3", "Back_spa_4", "hair_salon_5", "DressUp_6"}) {
        // The spaces on both sides make the name match as a whole word in the summary.
        EXPECT_NE(monkey.err.find(std::string(" ") + activity + " "), std::string::npos)
            << activity << " never entered:\n"
            << monkey.err;
        EXPECT_NE(soak.err.find(std::string(activity) + ": steady"), std::string::npos)
            << activity << "\n"
            << soak.err;
    }
}

TEST(RunnerEndToEnd, BadInputEndsWithStatusTwoBeforeAnythingRuns) {
    RunnerProcess salon;
    salon.write("bad.txt", "dump\ntap 1 2\nwait -1\n");
    ASSERT_EQ(::mkfifo((salon.dir() + "/fifo").c_str(), 0600), 0);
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
        {{"--headless", "--assets", "{dir}/no-such-pack"}, "", "no-such-pack' is not a folder"},
        // Paths that are not files; a pipe would block the run forever (pipes go through '-').
        {{"--headless", "--script", "{dir}"}, "", "a folder, not a file"},
        {{"--headless", "--script", "{dir}/fifo"},
         "",
         "cannot read script '" + salon.dir() +
             "/fifo': a pipe or socket, not a file (use '--script -' to read a pipe)"},
        {{"--headless", "--journal", "{dir}/fifo"},
         "",
         "cannot write journal '" + salon.dir() +
             "/fifo': a pipe or socket, not a file (use '--journal -' to write to a pipe)"},
        {{"--headless", "--journal", "{dir}"}, "", "a folder, not a file"},
        // Options of a run without a window, given without --headless: the window would
        // open and wait for a player instead.
        {{"--script", "bad.txt"}, "", "--script needs --headless"},
        {{"--journal", "{dir}/journal.jsonl"}, "", "--journal needs --headless"},
        {{"--monkey", "10"}, "", "--monkey needs --headless"},
        {{"--soak", "1"}, "", "--soak needs --headless"},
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
