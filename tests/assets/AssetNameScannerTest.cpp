/*
 * Tests the name scanner and the manifest parser on small made-up inputs. Pattern matching,
 * literal reading and manifest errors are checked on strings in memory. The ScannedTree fixture
 * writes real files to a temporary folder, so that a whole pass can be followed from the folder
 * walk through the scan to the messages for names the manifest lacks.
 */
#include "assets/AssetNameScanner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace salon::test {
namespace {

// Folds text and kind into one string for each name, so a single comparison checks texts, kinds,
// count and order, and a failure prints them all.
std::vector<std::string> texts(const std::vector<AssetName>& names) {
    std::vector<std::string> out;
    for (const auto& n : names)
        out.push_back(n.text + (n.pattern ? " [pattern]" : ""));
    return out;
}

TEST(AssetNameScanner, MatchesPrintfPatternsAgainstNames) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"hair-%d.png", "hair-3.png", true},
        {"hair-%d.png", "hair-12.png", true},
        {"hair-%d.png", "hair-.png", false},
        {"hair-%d.png", "hair-3.png.png", false},
        {"DressUP_hair_ (%d).png", "DressUP_hair_ (5).png", true},
        {"DressUP_hair_ (%d).png", "DressUP_hair_(5).png", false},
        {"Water_Drop%d_animation.png", "Water_Drop30_animation.png", true},
        {"Water_Drop%d_animation.png", "Water_Drop_animation.png", false},
        {"frame_%02d.png", "frame_07.png", true},
        {"a%d%d.png", "a12.png", true},
        {"100%%_%i.png", "100%_4.png", true},
        {"100%%_%i.png", "100_4.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetNameScanner::matchesPattern(c.pattern, c.name), c.match)
            << c.pattern << " vs " << c.name;
}

TEST(AssetNameScanner, ReadsLiteralsAsTheCompilerDoes) {
    const char* source = R"src(
        // "commented_out.png" is not code
        /* neither is "block.png"
           across lines */
        auto a = QelImage::imageAdd(this, "Dummy.png", 1, 2);
        auto b = "more, shop  button.mp3";          // blanks are part of the name
        auto c = "shower" /* joined */ " plz.mp3";   // adjacent literals are one string
        auto d = R"(i5 .plist)";
        auto e = "say \"hi\".wav";
        auto f = QelString::stringWithFormat("hair-%d.png", n);
        auto g = "%s.png";            // not a numbered name
        auto h = std::string(".png"); // an extension, not a name
        auto i = "data/splash.png";   // a path, not a pack name
        int j = 1'000'000; char k = '"'; auto l = "after_quotes.m4a";
        auto m = "README.txt";
    )src";
    auto names = AssetNameScanner::scanText(source, "x.cpp");
    EXPECT_EQ(texts(names),
              (std::vector<std::string>{"Dummy.png", "more, shop  button.mp3", "shower plz.mp3",
                                        "i5 .plist", "say \"hi\".wav", "hair-%d.png [pattern]",
                                        "after_quotes.m4a"}));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0].line, 5);
    EXPECT_EQ(names.back().line, 14);
}

// Scans a throw-away source tree, as the coverage test scans the game's.
class ScannedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes that run at the same time out of each
        // other's folder.
        m_root = std::filesystem::temp_directory_path() /
                 ("salon-scan-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left, since stray files would
        // change the counts.
        std::filesystem::remove_all(m_root);
        // write does not create folders, so the one the tests use has to exist first.
        std::filesystem::create_directories(m_root / "activities");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void write(const std::string& relative, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before a scan opens it.
        std::ofstream(m_root / relative) << text;
    }

    std::filesystem::path m_root;
};

TEST_F(ScannedTree, ReportsNamesAndPatternsTheManifestLacks) {
    write("activities/Scene.cpp", "void f() {\n"
                                  "  play(\"known.mp3\");\n"
                                  "  play(\"missing_line.mp3\");\n"
                                  "  image(fmt(\"frame_%d.png\", 2));\n"
                                  "  image(fmt(\"lost_%d.png\", 2));\n"
                                  "}\n");
    write("activities/Scene.h", "// \"ignored.png\"\nconst char* k = \"known.mp3\";\n");
    write("notes.txt", "\"not_source.png\"\n");

    AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.parse("# test manifest\n"
                               "sound \"known.mp3\" tone click\n"
                               "image \"frame_1.png\" 4 4 item shell\n",
                               error))
        << error;

    auto names = AssetNameScanner::scanTree(m_root);
    // Four names come from Scene.cpp and one from Scene.h; known.mp3 counts twice because names
    // are not merged. The commented name and the one in notes.txt do not count.
    ASSERT_EQ(names.size(), 5u);
    auto problems = AssetNameScanner::uncovered(names, manifest);
    // frame_%d.png is covered by frame_1.png although the sample formats the number 2, which
    // leaves missing_line.mp3 and lost_%d.png. The fatal check guards the indexing below.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Scene.cpp:3: \"missing_line.mp3\""), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("Scene.cpp:5: pattern \"lost_%d.png\""), std::string::npos)
        << problems[1];
}

TEST_F(ScannedTree, MissingFolderHasNoNames) {
    // The result must be an empty list, not an exception, for a root that does not exist.
    EXPECT_TRUE(AssetNameScanner::scanTree(m_root / "nowhere").empty());
}

TEST(AssetManifest, RejectsMalformedLinesWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"image \"a.png\" 10\n", "1: image needs a width and a height"},
        {"# ok\nimage \"a.png\" 0 5 item shell\n", "2: image needs a width and a height"},
        {"sound \"a.mp3 speech x\n", "1: unterminated quote"},
        {"picture \"a.png\" 1 1\n", "1: unknown entry type 'picture'"},
        {"particle \"p.plist\" snow\n", "1: particle needs a preset and a texture"},
    };
    for (const auto& c : cases) {
        AssetManifest manifest;
        std::string error;
        EXPECT_FALSE(manifest.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    AssetManifest manifest;
    std::string error;
    // Blanks and brackets inside quotes belong to the name, so both names must be found in exactly
    // this spelling.
    ASSERT_TRUE(manifest.parse("image \"DressUP_hair_ (1).png\" 260 360 item dressup\n"
                               "particle \"i5 .plist\" water_small \"particle_drop.png\"\n",
                               error));
    ASSERT_NE(manifest.find("DressUP_hair_ (1).png"), nullptr);
    EXPECT_EQ(manifest.find("DressUP_hair_ (1).png")->height, 360);
    EXPECT_EQ(manifest.find("i5 .plist")->texture, "particle_drop.png");
}

} // namespace
} // namespace salon::test
