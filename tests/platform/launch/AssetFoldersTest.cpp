/*
 * Checks how the list of asset folders is put together from a player's art folder and a generated
 * pack, using real temporary folders. The tests go through resolve(), which keeps the warnings
 * sent to the callback beside the folders returned. A missing or empty pack only warns and stays
 * in the list; an art path that is a plain file comes back as an error.
 */
#include "platform/launch/AssetFolders.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::headless::AssetFolders;

namespace {

struct Resolved {
    AssetFolders folders;
    std::vector<std::string> warnings;
};

Resolved resolve(const std::string& assetsDir, const std::string& pack) {
    Resolved r;
    // The callback writes to the local r by reference, so it must not be called after this
    // function returns.
    r.folders = AssetFolders::resolve(
        assetsDir, pack, [&r](const std::string& line) { r.warnings.push_back(line); });
    return r;
}

// A build whose pack was never generated must say so, naming the folder and the target
// that builds it, instead of running on with every picture missing.
TEST(AssetFolders, AMissingOrEmptyPackIsReportedOnceWithHowToBuildIt) {
    salon::test::TempDir build;
    // The pack lies directly in the build folder; the --build path expected below is its parent.
    const std::string pack = (build.path() / "assets").string();
    // "No folder" has to come first: the folder made in the second pass stays on disk.
    for (const bool makeEmptyFolder : {false, true}) {
        SCOPED_TRACE(makeEmptyFolder ? "empty folder" : "no folder");
        if (makeEmptyFolder) {
            std::filesystem::create_directories(pack);
        }
        const Resolved r = resolve("", pack);
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_NE(r.warnings[0].find("'" + pack + "'"), std::string::npos) << r.warnings[0];
        EXPECT_NE(r.warnings[0].find("cmake --build " + build.str() + " --target salon_assets"),
                  std::string::npos)
            << r.warnings[0];
        EXPECT_FALSE(r.folders.error);
        EXPECT_EQ(r.folders.paths, std::vector<std::string>{pack});
    }
}

TEST(AssetFolders, ThePlayersFolderComesFirstAndABuiltPackIsQuiet) {
    salon::test::TempDir pack;
    salon::test::TempDir art;
    // One picture is enough for the pack to count as built.
    salon::test::writePng(pack.path(), "MainScreen_bg.png", 2, 2);
    const Resolved r = resolve(art.str(), pack.str());
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.folders.paths, (std::vector<std::string>{art.str(), pack.str()}));
}

TEST(AssetFolders, AnArtFolderThatIsNotAFolderStopsTheRun) {
    salon::test::TempDir pack;
    const std::string file = pack.writeFile("notes.txt", "x");
    const Resolved r = resolve(file, pack.str());
    ASSERT_TRUE(r.folders.error);
    EXPECT_EQ(*r.folders.error, "--assets '" + file + "' is not a folder");
}

} // namespace
