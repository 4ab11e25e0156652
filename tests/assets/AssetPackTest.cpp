/*
 * Checks the files of the asset pack against the manifest in both directions: each entry must have
 * a file of the right format, and each file in the pack must have an entry. The manifest is loaded
 * once for the suite and shared by the tests through static members. Images are compared by size
 * and sounds by their first bytes. Particle files are read as property lists, and a picture
 * embedded in one is decoded from base64, inflated and measured like a file.
 */
#include "assets/AssetManifest.h"
#include "assets/PngHeader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace salon::test {
namespace {

const std::filesystem::path kSourceDir = SALON_SOURCE_DIR;
const std::filesystem::path kPackDir = SALON_TEST_ASSETS;

// A file that cannot be opened gives an empty string, which the tests below catch by a size check
// or a search for the plist tag. Binary mode keeps the bytes unchanged.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string base64Decode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string out;
    int bits = 0, acc = 0;
    for (char c : text) {
        int v = value(c);
        // Line breaks and the = padding have no value and are passed over, so wrapped text decodes
        // without being joined first.
        if (v < 0)
            continue;
        acc = acc << 6 | v;
        bits += 6;
        // Each character brings 6 bits, and a byte leaves as soon as 8 are there. For TWFu, T and
        // W give 12 bits: the upper 8 are 77, the letter M, and 4 wait for the next character.
        // Bits left at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xff);
        }
    }
    return out;
}

// Inflates gzip or zlib data (the two wrappings particle files use for embedded pictures).
std::string inflateAny(const std::string& data) {
    z_stream zs{};
    // 15 is the largest window size, and adding 32 makes zlib detect a gzip or zlib header by
    // itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    // Each round empties up to one buffer into out. Z_OK means there may be more; the end of the
    // stream or an error leaves the loop.
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - zs.avail_out);
    }
    inflateEnd(&zs);
    // Cut-off or damaged data does not reach Z_STREAM_END, so the partial output is thrown away
    // and the caller sees an empty string.
    return rc == Z_STREAM_END ? out : std::string();
}

// The text of the <real>, <integer> or <string> element that follows <key>name</key> in a
// property list, if any.
std::optional<std::string> plistValue(const std::string& plist, const std::string& key) {
    std::string open = "<key>" + key + "</key>";
    size_t at = plist.find(open);
    if (at == std::string::npos)
        return std::nullopt;
    // Only blanks may stand between the key and its value, so the value of a later key is not
    // taken by mistake.
    at = plist.find_first_not_of(" \t\r\n", at + open.size());
    if (at == std::string::npos || plist[at] != '<')
        return std::nullopt;
    size_t tagEnd = plist.find('>', at);
    if (tagEnd == std::string::npos)
        return std::nullopt;
    std::string tag = plist.substr(at + 1, tagEnd - at - 1);
    if (tag != "real" && tag != "integer" && tag != "string")
        return std::nullopt;
    size_t close = plist.find("</" + tag + ">", tagEnd);
    if (close == std::string::npos)
        return std::nullopt;
    // For <real>90</real>, tagEnd is the > of the opening tag and close the < of the closing one,
    // which leaves 90. The text is returned as it stands, with no entities decoded.
    return plist.substr(tagEnd + 1, close - tagEnd - 1);
}

class AssetPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // Runs once before the first test of the suite; the outcome is stored so that SetUp can
        // report it for each test.
        s_loaded = s_manifest.load(kSourceDir / "assets" / "manifest", error);
        s_error = error;
    }
    // Without this, a manifest that failed to load could leave the loops below with no entries,
    // and they would pass without checking anything. A fatal failure here keeps the test body from
    // running.
    void SetUp() override { ASSERT_TRUE(s_loaded) << s_error; }

    static AssetManifest s_manifest;
    static bool s_loaded;
    static std::string s_error;
};
AssetManifest AssetPack::s_manifest;
bool AssetPack::s_loaded = false;
std::string AssetPack::s_error;

TEST_F(AssetPack, EveryImageIsAPngOfItsManifestSize) {
    for (const auto& e : s_manifest.entries()) {
        if (e.type != "image")
            continue;
        auto size = readPngSize(kPackDir / e.name);
        if (!size) {
            ADD_FAILURE() << "manifest:" << e.line << ": \"" << e.name
                          << "\" is missing from the pack or not a PNG";
            // Goes on to the next entry, so one run lists all the images that are missing or
            // broken.
            continue;
        }
        EXPECT_EQ(size->width, e.width) << e.name;
        EXPECT_EQ(size->height, e.height) << e.name;
    }
}

TEST_F(AssetPack, EverySoundIsEncodedAsItsExtensionSays) {
    for (const auto& e : s_manifest.entries()) {
        if (e.type != "sound")
            continue;
        std::string data = readFile(kPackDir / e.name);
        // Also makes the fixed offsets below valid: the checks read no further than byte 11.
        if (data.size() < 64) {
            ADD_FAILURE() << "\"" << e.name << "\" is missing or empty";
            continue;
        }
        std::string_view ext = std::string_view(e.name).substr(e.name.size() - 4);
        // Where char is signed, a 0xff byte would compare as -1 and not equal 0xff, hence the
        // cast.
        auto byte = [&](size_t i) { return static_cast<unsigned char>(data[i]); };
        if (ext == ".mp3") {
            bool id3 = data.compare(0, 3, "ID3") == 0;
            // An MP3 without an ID3 tag starts with a frame header, whose first 11 bits are set:
            // 0xff, then a byte with its top three bits set, such as 0xfb.
            bool frame = byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0;
            EXPECT_TRUE(id3 || frame) << e.name << " is not MP3";
        } else if (ext == ".m4a") {
            // An MP4 file starts with a box: four bytes of size, then the type, so the mark is at
            // offset 4.
            EXPECT_EQ(data.compare(4, 4, "ftyp"), 0) << e.name << " is not an MP4 container";
        } else if (ext == ".wav") {
            // Bytes 4 to 7 between the two marks hold the RIFF size and are not checked.
            EXPECT_TRUE(data.compare(0, 4, "RIFF") == 0 && data.compare(8, 4, "WAVE") == 0)
                << e.name << " is not WAV";
        } else {
            ADD_FAILURE() << e.name << ": unexpected sound extension";
        }
    }
}

TEST_F(AssetPack, EveryParticleFileNamesAPictureOfThePack) {
    const char* required[] = {"maxParticles",       "duration",        "emitterType",
                              "particleLifespan",   "angle",           "speed",
                              "gravityx",           "gravityy",        "startParticleSize",
                              "finishParticleSize", "startColorRed",   "startColorAlpha",
                              "finishColorAlpha",   "blendFuncSource", "blendFuncDestination"};
    int embedded = 0;
    for (const auto& e : s_manifest.entries()) {
        if (e.type != "particle")
            continue;
        std::string plist = readFile(kPackDir / e.name);
        ASSERT_NE(plist.find("<plist"), std::string::npos) << e.name << " is not a plist";
        // Not fatal, so all the missing keys of a file are listed. The fatal checks around it
        // protect values used further down, and they end the test at the first bad file.
        for (const char* key : required)
            EXPECT_TRUE(plistValue(plist, key)) << e.name << " lacks " << key;
        auto texture = plistValue(plist, "textureFileName");
        ASSERT_TRUE(texture) << e.name;
        EXPECT_EQ(*texture, e.texture) << e.name;
        const ManifestEntry* picture = s_manifest.find(*texture);
        ASSERT_NE(picture, nullptr) << e.name << ": texture not in the manifest";
        EXPECT_TRUE(readPngSize(kPackDir / *texture)) << e.name << ": texture not in the pack";

        if (auto data = plistValue(plist, "textureImageData")) {
            ++embedded;
            std::string png = inflateAny(base64Decode(*data));
            // In a PNG the signature, the chunk length, the IHDR tag, the width and the height
            // take 8 + 4 + 4 + 4 + 4 = 24 bytes, so a usable picture must be longer.
            ASSERT_GT(png.size(), 24u) << e.name << ": embedded picture does not inflate";
            auto size = pngSizeOf(png);
            ASSERT_TRUE(size) << e.name << ": embedded data is not a PNG";
            EXPECT_EQ(size->width, picture->width) << e.name;
            EXPECT_EQ(size->height, picture->height) << e.name;
        }
    }
    // Embedding is optional for a single file, but if none did it, the decoding checks above would
    // not have run at all.
    EXPECT_GE(embedded, 1) << "no particle file embeds its picture";
}

TEST_F(AssetPack, PackIsFlatAndHoldsOnlyManifestFiles) {
    // The iterator does not descend, so a subfolder turns up as an item itself and fails the plain
    // file check.
    for (const auto& item : std::filesystem::directory_iterator(kPackDir)) {
        std::string name = item.path().filename().string();
        if (name.front() == '.')
            continue; // the generator's stamp and file list
        EXPECT_TRUE(item.is_regular_file()) << name << " is not a plain file";
        EXPECT_NE(s_manifest.find(name), nullptr) << name << " is in the pack but not the manifest";
    }
}

} // namespace
} // namespace salon::test
