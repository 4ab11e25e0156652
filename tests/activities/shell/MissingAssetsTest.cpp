// Every activity with part of its art gone from the pack (its pictures, its sounds, its
// particle files, or all of it): it still builds, takes a long spell of a player's touches
// and leads back to the select screen.
#include "screens/GameFixture.h"

#include "platform/headless/MonkeyEvents.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/headless/TouchTargets.h"
#include "screens/LevelScreen.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::headless::MonkeyEvents;

struct Missing {
    const char* name;
    std::vector<std::string> extensions; // empty: nothing at all is left
    const char* warning;                 // what the log says of the first missing file
};

const Missing kMissing[] = {
    {"pictures", {".png"}, "cannot load image"},
    {"sounds", {".mp3", ".m4a", ".wav"}, "audio: no sound file"},
    {"particle_files", {".plist"}, "particle file"},
    {"everything", {}, "cannot load image"},
};

// The placeholder pack without the files of the given kinds, as links in a folder.
void linkPackWithout(const fs::path& dir, const Missing& missing) {
    if (missing.extensions.empty()) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(SALON_TEST_ASSETS)) {
        const std::string ext = entry.path().extension().string();
        bool gone = false;
        for (const std::string& e : missing.extensions) {
            gone |= ext == e;
        }
        if (!gone) {
            fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
    }
}

class ActivityWithoutArt : public ::testing::TestWithParam<std::tuple<int, Missing>> {};

TEST_P(ActivityWithoutArt, StaysPlayableAndLeadsBack) {
    const auto& [activity, missing] = GetParam();
    salon::test::TempDir pack;
    linkPackWithout(pack.path(), missing);
    salon::test::AppFixture::Options options;
    options.assetPaths = {pack.str()};
    salon::test::AppFixture app(std::move(options));
    app.director().runWithScene(LevelScreen::activityScene(activity));
    app.frames(1);
    const std::string name = app.screen()->className();

    engine::headless::ScriptPlayer player(app.engine(), {});
    MonkeyEvents events(static_cast<std::uint64_t>(activity) * 7919u);
    app.seconds(4.5);
    for (int i = 0; i < 300 && app.screen()->className() == name; ++i) {
        const auto targets =
            engine::headless::TouchTargets::collect(app.scene(), app.director().getWinSize());
        for (const auto& command :
             events.next(targets, app.director().getWinSize(), MonkeyEvents::Mode::Stay).commands) {
            player.run(command);
        }
    }
    bool warned = false;
    for (const std::string& line : app.log) {
        warned |= line.find(missing.warning) != std::string::npos;
    }
    EXPECT_TRUE(warned) << "nothing was missing: the case tests nothing";

    if (app.screen()->className() == name) {
        app.director().sendBackKey();
        app.frames(2);
    }
    EXPECT_EQ(app.screen()->className(), "LevelScreen");
    app.seconds(2);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, ActivityWithoutArt,
                         ::testing::Combine(::testing::Range(1, LevelScreen::kIcons + 1),
                                            ::testing::ValuesIn(kMissing)),
                         [](const auto& info) {
                             return "activity_" + std::to_string(std::get<0>(info.param)) +
                                    "_without_" + std::get<1>(info.param).name;
                         });

} // namespace
