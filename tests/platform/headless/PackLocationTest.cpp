#include "platform/headless/PackLocation.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::headless::PackLocation;

namespace fs = std::filesystem;

namespace {

// An install tree in a scratch prefix: bin/salon, and share/salon as a folder, a plain file
// or nothing at all.
enum class Share { Folder, File, Missing };

struct Case {
    const char* what;
    Share share;
    bool knowsItself;     // the system names the program's file
    bool installLayout;   // the build was configured with install rules
    bool expectInstalled; // the install's pack is chosen over the build's
};

constexpr Case kCases[] = {
    {"installed: the pack beside bin/ wins", Share::Folder, true, true, true},
    {"run from the build folder: no share/salon there", Share::Missing, true, true, false},
    {"share/salon is a file, not a pack", Share::File, true, true, false},
    {"the program's own file is unknown", Share::Folder, false, true, false},
    {"a build without install rules", Share::Folder, true, false, false},
};

TEST(PackLocation, AnInstalledGameFindsItsPackFromItsOwnBinaryElseTheBuildsPack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        salon::test::TempDir prefix;
        fs::create_directories(prefix.path() / "bin");
        const fs::path exe = prefix.path() / "bin" / "salon";
        if (c.share == Share::Folder) {
            fs::create_directories(prefix.path() / "share" / "salon");
        } else if (c.share == Share::File) {
            fs::create_directories(prefix.path() / "share");
            prefix.writeFile("share/salon", "not a folder");
        }
        const std::string buildPack = "/build/assets";
        const std::string got = PackLocation::choose(
            c.knowsItself ? exe : fs::path(), c.installLayout ? "../share/salon" : "", buildPack);
        // The chosen folder is named plainly, without bin/.. in it, for the warnings.
        EXPECT_EQ(got,
                  c.expectInstalled ? (prefix.path() / "share" / "salon").string() : buildPack);
    }
}

TEST(PackLocation, TheRunningProgramKnowsItsOwnFile) {
    const fs::path self = PackLocation::thisProgram();
    if (self.empty()) {
        GTEST_SKIP() << "this system does not name the running program's file";
    }
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(self));
}

} // namespace
