/*
 * Checks how AssetPaths resolves a name across an ordered list of folders on a real file system.
 * The fixture builds a temporary tree with two search folders, pack before placeholder, and
 * collects the engine's log lines. Tests put awkward entries in the first folder and usable files
 * in the second, then compare the path found, the bytes read and the exact number of warnings.
 */
#include "engine/core/AssetPaths.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template has to be a writable string; the
        // result is a fresh folder for each test.
        std::string tmpl = (fs::temp_directory_path() / "salon-assets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_root = tmpl;
        fs::create_directories(m_root / "pack");
        fs::create_directories(m_root / "placeholder");
        // The order of these calls is the search order: a usable file in pack hides one of the
        // same name in placeholder.
        m_paths.addPath((m_root / "pack").string());
        m_paths.addPath((m_root / "placeholder").string());
        // AssetPaths is handed no log, yet its warnings arrive at this engine's, so the sink must
        // be in place before the first lookup.
        m_engine.log().addSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override { fs::remove_all(m_root); }

    void placeholder(const std::string& name, const std::string& bytes) {
        std::ofstream(m_root / "placeholder" / name, std::ios::binary) << bytes;
    }
    // Counts lines, not occurrences: a line holding the text twice counts once.
    std::size_t linesNaming(const std::string& text) const {
        return std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        });
    }

    fs::path m_root;
    Engine m_engine;
    AssetPaths m_paths;
    std::vector<std::string> m_lines;
};

// What a real art pack may hold under a picture's name besides the picture: each is passed
// over for the next folder's file, with one warning naming it and why, and without being
// opened (a pipe would block, /dev/zero would never end).
TEST_F(AssetPathsTest, EntriesThatAreNotFilesAreSkippedWithOneWarningEach) {
    const fs::path pack = m_root / "pack";
    struct Case {
        const char* name;
        const char* why;
    };
    // The second text is matched word for word against the warning, so rewording a message means
    // changing it here too.
    const std::vector<Case> cases = {
        {"folder.png", "a folder"},         {"fifo.png", "a pipe (FIFO)"},
        {"loop.png", "a link that loops"},  {"dangling.png", "a link to nothing"},
        {"zero.png", "a link to a device"}, {"linked-folder.png", "a link to a folder"},
    };
    fs::create_directory(pack / "folder.png");
    ASSERT_EQ(::mkfifo((pack / "fifo.png").c_str(), 0600), 0);
    // The link points at itself, so following it never reaches a file; gone.png in the next line
    // is never created, which leaves that link dangling.
    fs::create_symlink(pack / "loop.png", pack / "loop.png");
    fs::create_symlink(pack / "gone.png", pack / "dangling.png");
    fs::create_symlink("/dev/zero", pack / "zero.png");
    fs::create_symlink(pack / "folder.png", pack / "linked-folder.png");
    for (const Case& c : cases) {
        // Each file's content includes its own name, so the bytes read back prove which file was
        // opened.
        placeholder(c.name, std::string("placeholder ") + c.name);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = (m_root / "placeholder" / c.name).string();
        // Three lookups follow for the same name, by fullPath, exists and readFile, yet one
        // warning is expected: an entry already reported stays quiet.
        EXPECT_EQ(m_paths.fullPath(c.name), expected);
        EXPECT_TRUE(m_paths.exists(c.name));
        const std::vector<std::uint8_t> bytes = m_paths.readFile(c.name, 1024);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("placeholder ") + c.name);
        const std::string entry = (pack / c.name).string();
        EXPECT_EQ(linesNaming("'" + entry + "': " + c.why + ", not a file"), 1u);
    }
    // Six cases, six lines in all, so no lookup logged anything besides its own warning.
    EXPECT_EQ(m_lines.size(), cases.size());

    // Without a file further on, the name is missing, still said only once.
    fs::remove(m_root / "placeholder" / "fifo.png");
    std::string error;
    // With both folders exhausted, readFile returns no bytes and gives the reason through the
    // error argument rather than the log.
    EXPECT_TRUE(m_paths.readFile("fifo.png", 1024, &error).empty());
    EXPECT_EQ(error, "file not found");
    EXPECT_EQ(m_lines.size(), cases.size());
}

TEST_F(AssetPathsTest, LinksToFilesAreFollowedAndMissingNamesAreQuiet) {
    placeholder("real.png", "real");
    fs::create_symlink(m_root / "placeholder" / "real.png", m_root / "pack" / "linked.png");
    // The path returned is that of the link in pack, not of the target it leads to.
    EXPECT_EQ(m_paths.fullPath("linked.png"), (m_root / "pack" / "linked.png").string());
    EXPECT_EQ(m_paths.fullPath("real.png"), (m_root / "placeholder" / "real.png").string());
    EXPECT_EQ(m_paths.fullPath("absent.png"), "");
    // real.png is a file, so nothing can lie beneath it; this counts as a missing name and is not
    // worth a warning.
    EXPECT_EQ(m_paths.fullPath("real.png/inside.png"), "");
    // An absolute name is checked the same way.
    EXPECT_EQ(m_paths.fullPath("/dev/zero"), "");
    // Named directly, the entry is "a device"; reached through a symlink, as in the test above, it
    // is "a link to a device".
    EXPECT_EQ(linesNaming("'/dev/zero': a device, not a file"), 1u);
    EXPECT_EQ(m_lines.size(), 1u);
}

} // namespace
} // namespace engine
