// `shot NAME` writes into the --shots folder, which the run makes when it is missing.
#include "platform/headless/ScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/launch/FrameCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine::headless {
namespace {

// Writes a small file where a picture would go, and fails the way a real writer does when
// the folder is not there.
class FileCapture final : public FrameCapture {
public:
    bool capture(Node*, const Size&, const std::string& pngPath, std::string& error) override {
        paths.push_back(pngPath);
        std::ofstream out(pngPath, std::ios::binary);
        if (!out) {
            error = "cannot write " + pngPath + ".part";
            return false;
        }
        out << "png";
        return true;
    }
    std::vector<std::string> paths;
};

struct ShotRun {
    explicit ShotRun(const std::string& shotsDir) {
        ScriptPlayer::Setup setup;
        setup.capture = &capture;
        setup.shotsDir = shotsDir;
        setup.host.rendererInit = [this](int w, int h) {
            Director& d = engine.director();
            d.setFrameSize(Size(static_cast<float>(w), static_cast<float>(h)));
            d.attachView();
            d.runWithScene(Scene::create());
        };
        player.emplace(engine, std::move(setup));
        player->start();
    }
    void play(const std::string& text) {
        const auto parsed = Script::parse(text, "t");
        ASSERT_FALSE(parsed.error) << parsed.error->text();
        player->play(parsed.script);
    }
    Engine engine;
    FileCapture capture;
    std::optional<ScriptPlayer> player;
};

TEST(ShotsFolder, AMissingFolderIsMadeAndAFileInTheWayIsReported) {
    const TemporaryFolder root("salon-shots");
    const std::filesystem::path dir = std::filesystem::path(root.path()) / "new" / "deeper";
    {
        ShotRun run(dir.string());
        run.play("shot first\nshot second");
        ASSERT_EQ(run.capture.paths.size(), 2u);
        EXPECT_TRUE(std::filesystem::exists(dir / "first.png"));
        EXPECT_TRUE(std::filesystem::exists(dir / "second.png"));
    }

    // A plain file where the folder should be: the shot is refused with a warning naming
    // the folder, and the run stops there, as it does when the journal cannot be written.
    const std::filesystem::path blocked = std::filesystem::path(root.path()) / "blocked";
    std::ofstream(blocked) << "not a folder";
    ShotRun run((blocked / "sub").string());
    std::vector<std::string> log;
    run.engine.log().addSink([&log](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(run.player->shotFailed());
    run.play("shot third\nframes 1\nshot fourth");
    EXPECT_TRUE(run.capture.paths.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("shot third: cannot create " + (blocked / "sub").string()),
              std::string::npos)
        << log[0];
    EXPECT_NE(log[0].find("the run stopped"), std::string::npos) << log[0];
    EXPECT_TRUE(run.player->shotFailed());
    EXPECT_TRUE(run.player->finished());
}

// The picture writer's own failure (a full disk, a file in the way) stops the run alike.
TEST(ShotsFolder, APictureThatCannotBeWrittenStopsTheRun) {
    const TemporaryFolder root("salon-shots");
    const std::filesystem::path dir(root.path());
    std::filesystem::create_directory(dir / "first.png"); // a folder where the picture goes
    ShotRun run(dir.string());
    run.play("shot first\nshot second");
    EXPECT_EQ(run.capture.paths.size(), 1u);
    EXPECT_TRUE(run.player->shotFailed());
    EXPECT_FALSE(std::filesystem::exists(dir / "second.png"));
}

} // namespace
} // namespace engine::headless
