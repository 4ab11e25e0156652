#include "engine/textures/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/Texture2D.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : h({768, 1024}, {dir.str()}) {}
    // Counts the warnings that contain the name, so a file name that is part of another one would
    // be counted for both.
    std::size_t warningsAbout(const std::string& file) {
        std::size_t n = 0;
        for (const auto& w : h.warnings()) {
            n += w.find(file) != std::string::npos;
        }
        return n;
    }
    // Must stay above the harness: members are built in declaration order, and the harness
    // constructor reads the folder's path. On destruction the folder goes last.
    salon::test::TempDir dir;
    salon::test::Harness h;
};

TEST_F(TextureCacheTest, ImageSizeComesFromTheFileAndEachFileIsReadOnce) {
    salon::test::writePng(dir.path(), "girl (1).png", 30, 20, 0x11223344u);
    Sprite* s = Sprite::create("girl (1).png");
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    ASSERT_NE(s->getTexture(), nullptr);
    // Four bytes a pixel, 2400 in all. The colour 0x11223344 is stored from its highest byte down,
    // so the first byte is 0x11 and the fourth 0x44.
    EXPECT_EQ(s->getTexture()->pixels().size(), 30u * 20u * 4u);
    EXPECT_EQ(s->getTexture()->pixels()[0], 0x11);
    EXPECT_EQ(s->getTexture()->pixels()[3], 0x44);
    // Replaced on disk: the cache keeps the first read.
    salon::test::writePng(dir.path(), "girl (1).png", 5, 5);
    Sprite* again = Sprite::create("girl (1).png");
    EXPECT_EQ(again->getTexture(), s->getTexture());
    EXPECT_EQ(again->getContentSize(), Size(30, 20));
}

struct BadFile {
    const char* name;
    std::string bytes; // empty: no file at all
};

class BrokenImages : public TextureCacheTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BrokenImages, GiveAnEmptySpriteAndOneWarningPerName) {
    const BadFile& c = GetParam();
    if (!c.bytes.empty()) {
        dir.writeFile(c.name, c.bytes);
    }
    // Three requests against one expected warning show that the failure is remembered. The sprite
    // still exists each time, with no texture and zero size, and keeps the name it was asked for.
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::create(c.name);
        EXPECT_EQ(s->getTexture(), nullptr);
        EXPECT_EQ(s->getContentSize(), Size(0, 0));
        EXPECT_EQ(s->imageFile(), c.name);
    }
    EXPECT_EQ(warningsAbout(c.name), 1u);
}

std::string truncatedPng() {
    const auto png = salon::test::makePng(64, 64);
    // The second half is cut off, and with it the closing IEND chunk.
    return std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
}

std::string corruptedPng() {
    auto png = salon::test::makePng(16, 16);
    // The PNG signature and the header chunk fill bytes 0 to 32, and the closing chunk is the last
    // 12. Flipping bits from byte 40 up to there leaves a file that begins and ends correctly but
    // has damaged data in between.
    for (std::size_t i = 40; i < png.size() - 12; ++i) {
        png[i] ^= 0x5a;
    }
    return std::string(png.begin(), png.end());
}

INSTANTIATE_TEST_SUITE_P(Textures, BrokenImages,
                         ::testing::Values(BadFile{"missing.png", ""},
                                           BadFile{"text.png", "not a picture at all"},
                                           BadFile{"truncated.png", truncatedPng()},
                                           BadFile{"corrupted.png", corruptedPng()}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the extension is cut off: missing.png becomes missing.
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

TEST(ImageDecoder, RefusesAbsurdSizesWithoutAllocating) {
    auto png = salon::test::makePng(1, 1);
    // Width field of the IHDR chunk (bytes 16..19) set to 2^31 - 1; the CRC no longer
    // matches, which libpng must refuse as well.
    png[16] = 0x7f;
    // PNG numbers are big-endian, so 7f ff ff ff is 2147483647. At four bytes a pixel, a single
    // row would need about 8 GB.
    png[17] = png[18] = png[19] = 0xff;
    Image out;
    EXPECT_FALSE(ImageDecoder::decodePng(png.data(), png.size(), out));
    EXPECT_TRUE(out.rgba.empty());
    EXPECT_FALSE(ImageDecoder::decodePng(nullptr, 0, out));
}

struct SideCase {
    int width, height;
    bool loads;
};

class PictureSides : public TextureCacheTest, public ::testing::WithParamInterface<SideCase> {};

// Pictures larger than a renderer can use are refused from their header: a 16384-square
// 1-bit file of a few kilobytes would otherwise cost a gigabyte of pixels.
TEST_P(PictureSides, MoreThan4096ASideIsRefusedWithOneWarningNamingTheFile) {
    const SideCase c = GetParam();
    const auto png = salon::test::makeBitmapPng(c.width, c.height);
    dir.writeFile("big.png", std::string(png.begin(), png.end()));
    // The second request must not warn again.
    for (int i = 0; i < 2; ++i) {
        Sprite* s = Sprite::create("big.png");
        EXPECT_EQ(s->getContentSize(), c.loads ? Size(c.width, c.height) : Size(0, 0));
    }
    EXPECT_EQ(warningsAbout("big.png"), c.loads ? 0u : 1u);
    if (!c.loads) {
        EXPECT_NE(h.warnings().back().find("more than 4096 a side"), std::string::npos)
            << h.warnings().back();
    }
}

// The limit is inclusive and applies to each side alone: 4096 loads and 4097 does not, even when
// the other side is 2.
INSTANTIATE_TEST_SUITE_P(Sides, PictureSides,
                         ::testing::Values(SideCase{4096, 2, true}, SideCase{2, 4096, true},
                                           SideCase{4097, 2, false}, SideCase{2, 4097, false},
                                           SideCase{16384, 16384, false}));

// A file over the size limit is refused by its size, before a byte of it is read: a
// sparse gigabyte costs nothing.
TEST_F(TextureCacheTest, AFileOverTheSizeLimitIsRefusedUnreadWithOneWarning) {
    // The file grows to 2^30 bytes, 1073741824, which has to stay above kMaxFileBytes for this
    // test to hold.
    std::filesystem::resize_file(dir.writeFile("huge.png", ""), std::uintmax_t(1) << 30);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Sprite::create("huge.png")->getTexture(), nullptr);
    }
    ASSERT_EQ(warningsAbout("huge.png"), 1u);
    EXPECT_NE(h.warnings().back().find("larger than " +
                                       std::to_string(TextureCache::kMaxFileBytes) + " bytes"),
              std::string::npos)
        << h.warnings().back();
}

TEST_F(TextureCacheTest, SetTextureKeepsTheRectAndFrameChangeSetsBoth) {
    salon::test::writePng(dir.path(), "a.png", 30, 20);
    salon::test::writePng(dir.path(), "b.png", 50, 60);
    Sprite* s = Sprite::create("a.png");
    Texture2D* b = h.engine().textureCache().addImage("b.png");
    // Changing the texture alone leaves the sprite at 30 by 20 although the new picture is 50 by
    // 60; just the reported file name follows. setDisplayFrame() below takes the new size from its
    // rect.
    s->setTexture(b);
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->imageFile(), "b.png");
    s->setDisplayFrame(b, Rect(0, 0, 50, 60));
    EXPECT_EQ(s->getContentSize(), Size(50, 60));
    EXPECT_NE(h.engine().textureCache().addImage("a.png")->id(), b->id());
}

// Over budget, pictures nothing shows any more go, least recently asked for first, and are
// read again when asked for; what a sprite shows, what was asked for in this frame and
// what was made from bytes stay, even over budget.
TEST_F(TextureCacheTest, PicturesNothingHoldsAreLetGoOverBudgetLeastRecentFirst) {
    TextureCache& cache = h.engine().textureCache();
    constexpr std::size_t kPicture = 10 * 10 * 4;
    cache.setBudgetBytes(4 * kPicture);
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
        salon::test::writePng(dir.path(), name, 10, 10, 0x10101010u);
    }
    Sprite* shown = Sprite::create("a.png");
    shown->retain();
    const unsigned fromBytes = cache.addImageData("bytes", salon::test::makePng(10, 10))->id();
    for (const char* name : {"b.png", "c.png", "e.png"}) {
        cache.addImage(name);
    }
    // All asked for in this frame: kept, whatever the budget.
    EXPECT_EQ(cache.heldBytes(), 5 * kPicture);
    h.stepFrames(1);
    cache.addImage("b.png");
    cache.addImage("e.png"); // c was asked for longest ago, then b
    h.stepFrames(1);
    cache.addImage("d.png");
    EXPECT_EQ(cache.heldBytes(), 4 * kPicture);
    EXPECT_EQ(cache.textureForKey("c.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("b.png"), nullptr);
    EXPECT_NE(cache.textureForKey("e.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("a.png"), shown->getTexture());
    EXPECT_EQ(cache.textureForKey("bytes")->id(), fromBytes);

    // Read again when asked for, so a changed file shows its new pixels; e goes for it.
    salon::test::writePng(dir.path(), "c.png", 10, 10, 0x20202020u);
    h.stepFrames(1);
    Texture2D* c = cache.addImage("c.png");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pixels()[0], 0x20);
    EXPECT_EQ(cache.textureForKey("e.png"), nullptr);
    EXPECT_NE(cache.textureForKey("d.png"), nullptr);
    EXPECT_EQ(cache.heldBytes(), 4 * kPicture);
    shown->release();
}

} // namespace
