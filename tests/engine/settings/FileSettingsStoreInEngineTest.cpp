#include "engine/Engine.h"
#include "engine/settings/FileSettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Built before the engine exists (as a platform is), the store still warns into the
// engine's log and journals into its journal once the engine runs.
TEST(FileSettingsStoreInEngine, UsesTheEnginesLogAndJournal) {
    std::string tmpl = (fs::temp_directory_path() / "salon-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    const std::string path = (dir / "settings.json").string();
    std::ofstream(path) << "{ damaged";

    Platform platform;
    platform.settings = std::make_unique<FileSettingsStore>(path);
    Engine engine(std::move(platform));
    std::vector<std::string> lines;
    engine.log().addSink([&](const std::string& l) { lines.push_back(l); });
    std::ostringstream journal;
    engine.journal().attach(&journal);

    engine.settings().setFloat("Scale_Ratio", 1.f);
    engine.settings().flush();
    EXPECT_EQ(engine.settings().getFloat("Scale_Ratio"), 1.f);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("warning: settings: ")) << lines[0];
    EXPECT_NE(journal.str().find(R"("ev":"store","key":"Scale_Ratio","type":"float","value":1.0)"),
              std::string::npos)
        << journal.str();
    EXPECT_NE(journal.str().find(R"("ev":"flush")"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
} // namespace engine
