/*
 * Tests the parser of particle property lists and the decoder of the images embedded in them.
 * Helpers build the input: a plist from key and value pairs, and a small PNG that is deflated and
 * written as base64. The tests then follow three levels of outcome. A file that cannot be read
 * fails as a whole with an error; a value that cannot be used keeps its default and is listed in
 * badKeys; a number out of range is clamped and listed in clampedKeys. In the last two cases the
 * parse still succeeds and the other keys count.
 */
#include "engine/particles/ParticleFileParser.h"

#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/PlistFixture.h"
#include "engine/particles/PngEncoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <functional>

using namespace engine;
using namespace particles_test;

namespace {

ParticleFileParser::Result parseText(const std::string& text) {
    // The bytes stay in a local variable so that the pointer passed to parse is valid for the
    // whole call.
    const auto data = bytes(text);
    return ParticleFileParser::parse(data.data(), data.size());
}

ParticleFileParser::Result parseEntries(const Entries& entries) {
    return parseText(plist(entries));
}

// Each three bytes form 24 bits, written as four letters of six bits. A rest of one or two bytes
// is filled with zero bits and padded with '=': the single byte 65 gives 16 and 16, hence "QQ==".
std::string base64(const std::vector<std::uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for an input shorter than two
    // bytes.
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += {abc[v >> 18], abc[(v >> 12) & 63], abc[(v >> 6) & 63], abc[v & 63]};
    }
    if (i + 1 == in.size()) {
        const unsigned v = in[i] << 16;
        out += {abc[v >> 18], abc[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8);
        out += {abc[v >> 18], abc[(v >> 12) & 63], abc[(v >> 6) & 63], '='};
    }
    return out;
}

// windowBits 15 + 16 writes a gzip wrapper, 15 a zlib one.
std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& in, int windowBits) {
    // Zeroing the structure leaves the allocator hooks null, which makes zlib use its own.
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // Room for the worst case and a little more, so that one deflate call with Z_FINISH can write
    // the whole stream.
    std::vector<std::uint8_t> out(deflateBound(&zs, in.size()) + 32);
    // Depending on how zlib is configured, next_in is not const; deflate only reads from it.
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer from its worst-case size to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A 4 by 3 picture, 48 bytes of RGBA. The values climb by 7 and wrap at 256, so byte 36 is 252 and
// byte 37 is 3, and neighbouring pixels differ.
std::vector<std::uint8_t> smallPng() {
    std::vector<std::uint8_t> rgba(4 * 3 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<std::uint8_t>(i * 7);
    }
    return PngEncoder::encodeRgba(4, 3, rgba);
}

} // namespace

TEST(ParticleFileParser, ReadsEveryKeyOfADesignerFile) {
    // The expected numbers below mirror burstEntries() in PlistFixture.h; change the two together.
    const auto r = parseEntries(burstEntries());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.badKeys.empty());
    const ParticleConfig& c = r.config;
    EXPECT_EQ(c.maxParticles, 200);
    EXPECT_FLOAT_EQ(c.duration, 0.1f);
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_FLOAT_EQ(c.particleLifespan, 0.5f);
    EXPECT_FLOAT_EQ(c.particleLifespanVariance, 0.1f);
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.angleVariance, 360.f);
    EXPECT_FLOAT_EQ(c.speed, 150.f);
    EXPECT_FLOAT_EQ(c.speedVariance, 30.f);
    EXPECT_EQ(c.gravity, Vec2(0, -200));
    EXPECT_FLOAT_EQ(c.radialAcceleration, 10.f);
    EXPECT_FLOAT_EQ(c.tangentialAcceleration, -5.f);
    EXPECT_EQ(c.sourcePosition, Vec2(160, 240));
    EXPECT_EQ(c.sourcePositionVariance, Vec2(4, 6));
    EXPECT_FLOAT_EQ(c.startParticleSize, 32.f);
    EXPECT_FLOAT_EQ(c.startParticleSizeVariance, 8.f);
    EXPECT_FLOAT_EQ(c.finishParticleSize, 4.f);
    EXPECT_EQ(c.startColor, (Color4F{1.f, 0.75f, 0.5f, 1.f}));
    EXPECT_EQ(c.startColorVariance, (Color4F{0.f, 0.f, 0.25f, 0.f}));
    EXPECT_EQ(c.finishColor, (Color4F{1.f, 1.f, 1.f, 0.f}));
    EXPECT_FLOAT_EQ(c.rotationStartVariance, 45.f);
    EXPECT_FLOAT_EQ(c.rotationEnd, 180.f);
    EXPECT_FLOAT_EQ(c.maxRadius, 100.f);
    EXPECT_EQ(c.blendFunc, (BlendFunc{770, 1}));
    EXPECT_EQ(c.textureFileName, "star.png");
    EXPECT_TRUE(c.textureImageData.empty());
    // Derived, not read from the file: 200 particles / 0.5 s of life = 400 a second.
    EXPECT_FLOAT_EQ(c.emissionRate(), 400.f);
}

TEST(ParticleFileParser, MissingKeysKeepDefaults) {
    const auto r = parseEntries({});
    ASSERT_TRUE(r.ok) << r.error;
    // Some defaults are spelled out as values below, so changing one of those fails here; the
    // colour and blend function are only compared with a fresh config.
    const ParticleConfig d;
    EXPECT_EQ(r.config.maxParticles, 0);
    EXPECT_EQ(r.config.duration, ParticleConfig::kForever);
    EXPECT_EQ(r.config.positionType, PositionType::Free);
    EXPECT_EQ(r.config.finishParticleSize, -1.f);
    EXPECT_EQ(r.config.startColor, d.startColor);
    EXPECT_EQ(r.config.blendFunc, d.blendFunc);
    EXPECT_TRUE(r.config.textureFileName.empty());
}

TEST(ParticleFileParser, UnreadableFilesAreRefusedWithAReason) {
    // A hundred thousand nested arrays. The parser must come back with an error instead of using
    // up the stack on the way down.
    const std::string deep = [] {
        std::string s = "<plist><dict><key>a</key>";
        for (int i = 0; i < 100000; ++i) {
            s += "<array>";
        }
        return s + "</dict></plist>";
    }();
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not XML", "maxParticles = 10"},
        {"unclosed", "<plist><dict><key>maxParticles</key><integer>5</integer>"},
        {"mismatched tags", "<plist><dict></plist></dict>"},
        {"another root", "<html><body/></html>"},
        {"plist without dict", "<plist><array/></plist>"},
        {"deep nesting", deep},
        {"internal DTD subset", "<!DOCTYPE plist [<!ENTITY a 'b'>]><plist><dict/></plist>"},
        // Read as UTF-8 only, so nesting cannot hide behind another encoding.
        {"UTF-16",
         [] {
             // The little-endian byte order mark, then each ASCII character followed by a zero
             // byte. The loop appends bytes one at a time because a string literal would end at
             // its first zero.
             std::string s = "\xff\xfe";
             for (char c : std::string("<plist><dict></dict></plist>")) {
                 s += c;
                 s += '\0';
             }
             return s;
         }()},
    };
    for (const auto& c : cases) {
        const auto r = parseText(c.text);
        EXPECT_FALSE(r.ok) << c.name;
        // Refusal alone is not enough: the caller must also get a message.
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
}

TEST(ParticleFileParser, OversizedFileIsRefusedUnread) {
    // One byte over the limit and nothing but blanks. That is no plist either, so getting the size
    // error shows that the size is checked before the text is read.
    std::vector<std::uint8_t> big(ParticleFileParser::kMaxFileBytes + 1, ' ');
    const auto r = ParticleFileParser::parse(big.data(), big.size());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "file too large");
}

TEST(ParticleFileParser, UnusableValuesKeepTheirDefaultAndAreNamed) {
    // The value is a complete plist element. Some are written out as raw XML, since they hold text
    // that is not a number or no text at all.
    const struct {
        std::string key;
        std::string value;
        std::function<bool(const ParticleConfig&)> kept;
    } cases[] = {
        {"speed", string("fast"), [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"speed", "<real>nan</real>", [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"speed", "<real>inf</real>", [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"speed", "<real>-1e300</real>", [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"speed", "<real>12abc</real>", [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"speed", "<dict/>", [](const ParticleConfig& c) { return c.speed == 0.f; }},
        {"particleLifespan", "<real></real>",
         [](const ParticleConfig& c) { return c.particleLifespan == 1.f; }},
        {"maxParticles", string("many"),
         [](const ParticleConfig& c) { return c.maxParticles == 0; }},
        {"emitterType", integer(7),
         [](const ParticleConfig& c) { return c.emitterType == EmitterType::Gravity; }},
        {"blendFuncSource", integer(12345),
         [](const ParticleConfig& c) { return c.blendFunc.src == 1; }},
        {"positionType", string("sideways"),
         [](const ParticleConfig& c) { return c.positionType == PositionType::Free; }},
        {"textureFileName", real(3),
         [](const ParticleConfig& c) { return c.textureFileName.empty(); }},
        {"textureImageData", string("!!not base64!!"),
         [](const ParticleConfig& c) { return c.textureImageData.empty(); }},
        {"textureImageData", string("aGVsbG8gd29ybGQ="), // "hello world": not an image
         [](const ParticleConfig& c) { return c.textureImageData.empty(); }},
    };
    for (const auto& c : cases) {
        // The good angle beside each bad value shows that one unusable entry does not end the
        // reading.
        const auto r = parseEntries({{c.key, c.value}, {"angle", real(45)}});
        ASSERT_TRUE(r.ok) << c.key << " " << c.value;
        // Exactly this key, once. Note that -1e300 is unusable because it does not fit a float,
        // whereas the 1e30 and 3e38 of the next test do fit and are clamped.
        EXPECT_EQ(r.badKeys, std::vector<std::string>{c.key}) << c.value;
        EXPECT_TRUE(c.kept(r.config)) << c.key << " " << c.value;
        // The rest of the file still counts.
        EXPECT_FLOAT_EQ(r.config.angle, 45.f) << c.key << " " << c.value;
    }
}

// Every number of the emitter has a range far beyond a designer's; outside it, the value is
// clamped and named.
TEST(ParticleFileParser, CountsSizesAndEmitterValuesAreClampedToTheirLimits) {
    constexpr float kSize = ParticleConfig::kMaxParticleSize;
    // Rows with clamped false lie inside the range and must come through unchanged and unlisted.
    // Some ranges reach below zero, so an angle of -1e20 becomes -3600, while a count of -5
    // becomes 0.
    const struct {
        std::string key;
        std::string value;
        std::function<bool(const ParticleConfig&)> check;
        bool clamped;
    } cases[] = {
        {"maxParticles", integer(500),
         [](const ParticleConfig& c) { return c.maxParticles == 500; }, false},
        {"maxParticles", real(10000),
         [](const ParticleConfig& c) { return c.maxParticles == 10000; }, false},
        {"maxParticles", integer(1000000000),
         [](const ParticleConfig& c) {
             return c.maxParticles == ParticleConfig::kMaxParticlesLimit;
         },
         true},
        {"maxParticles", real(1e30),
         [](const ParticleConfig& c) {
             // 1e30 is far beyond an int, so the limit has to be applied before the conversion,
             // which would otherwise be undefined.
             return c.maxParticles == ParticleConfig::kMaxParticlesLimit;
         },
         true},
        {"maxParticles", integer(-5), [](const ParticleConfig& c) { return c.maxParticles == 0; },
         true},
        {"startParticleSize", real(40),
         [](const ParticleConfig& c) { return c.startParticleSize == 40; }, false},
        {"startParticleSize", real(1e8),
         [=](const ParticleConfig& c) { return c.startParticleSize == kSize; }, true},
        {"startParticleSizeVariance", real(3e38),
         [=](const ParticleConfig& c) { return c.startParticleSizeVariance == kSize; }, true},
        {"finishParticleSize", real(-1),
         [](const ParticleConfig& c) { return c.finishParticleSize == -1; }, false},
        {"finishParticleSize", real(-1e9),
         [=](const ParticleConfig& c) { return c.finishParticleSize == -kSize; }, true},
        {"finishParticleSizeVariance", integer(100000),
         [=](const ParticleConfig& c) { return c.finishParticleSizeVariance == kSize; }, true},
        {"rotatePerSecond", real(-720),
         [](const ParticleConfig& c) { return c.rotatePerSecond == -720; }, false},
        {"rotatePerSecond", real(1e30),
         [](const ParticleConfig& c) { return c.rotatePerSecond == 36000; }, true},
        {"rotatePerSecondVariance", real(-3e38),
         [](const ParticleConfig& c) { return c.rotatePerSecondVariance == -36000; }, true},
        {"angle", real(-1e20), [](const ParticleConfig& c) { return c.angle == -3600; }, true},
        {"rotationEnd", real(360), [](const ParticleConfig& c) { return c.rotationEnd == 360; },
         false},
        {"particleLifespan", real(1e9),
         [](const ParticleConfig& c) { return c.particleLifespan == 3600; }, true},
        {"speed", real(250), [](const ParticleConfig& c) { return c.speed == 250; }, false},
        {"maxRadius", real(1e12), [](const ParticleConfig& c) { return c.maxRadius == 100000; },
         true},
        {"gravityy", real(-3e38), [](const ParticleConfig& c) { return c.gravity.y == -1e6f; },
         true},
        {"startColorRed", real(1), [](const ParticleConfig& c) { return c.startColor.r == 1; },
         false},
        {"finishColorVarianceAlpha", real(1e10),
         [](const ParticleConfig& c) { return c.finishColorVariance.a == 16; }, true},
    };
    for (const auto& c : cases) {
        const auto r = parseEntries({{c.key, c.value}});
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(c.check(r.config)) << c.key << " " << c.value;
        // A clamped value is still used, so its key belongs in clampedKeys and not among the bad
        // ones.
        EXPECT_TRUE(r.badKeys.empty()) << c.key << " " << c.value;
        EXPECT_EQ(r.clampedKeys,
                  c.clamped ? std::vector<std::string>{c.key} : std::vector<std::string>{})
            << c.key << " " << c.value;
    }
}

TEST(ParticleFileParser, AcceptsTheValueSpellingsToolsWrite) {
    // The element's type need not match the key: whole numbers, reals, strings with blanks around
    // the number and <true/> as 1 are all taken. A duration of -3 becomes kForever, and a position
    // type may be given by name or by number.
    const struct {
        std::string key;
        std::string value;
        std::function<bool(const ParticleConfig&)> check;
    } cases[] = {
        {"speed", integer(12), [](const ParticleConfig& c) { return c.speed == 12.f; }},
        {"speed", string(" 2.5 "), [](const ParticleConfig& c) { return c.speed == 2.5f; }},
        {"speed", "<real>+3e1</real>", [](const ParticleConfig& c) { return c.speed == 30.f; }},
        {"emitterType", real(1),
         [](const ParticleConfig& c) { return c.emitterType == EmitterType::Radius; }},
        {"emitterType", "<true/>",
         [](const ParticleConfig& c) { return c.emitterType == EmitterType::Radius; }},
        {"duration", real(-3),
         [](const ParticleConfig& c) { return c.duration == ParticleConfig::kForever; }},
        {"positionType", string("grouped"),
         [](const ParticleConfig& c) { return c.positionType == PositionType::Grouped; }},
        {"positionType", integer(1),
         [](const ParticleConfig& c) { return c.positionType == PositionType::Relative; }},
        {"blendFuncDestination", integer(0x303),
         [](const ParticleConfig& c) { return c.blendFunc.dst == 0x303; }},
        {"blendFuncSource", integer(0),
         [](const ParticleConfig& c) { return c.blendFunc.src == 0; }},
    };
    for (const auto& c : cases) {
        const auto r = parseEntries({{c.key, c.value}});
        ASSERT_TRUE(r.ok);
        // Accepted means without complaint, so these spellings must not show up as bad keys.
        EXPECT_TRUE(r.badKeys.empty()) << c.key << " " << c.value;
        EXPECT_TRUE(c.check(r.config)) << c.key << " " << c.value;
    }
}

TEST(ParticleFileParser, ToleratesStrayElementsAndLastKeyWins) {
    // In order: a value with no key before it, a value after a finished pair, a pair inside a
    // comment, the same key again, and a key with no value. The second speed wins, the 99 is never
    // seen, and angle keeps its default of 0.
    const std::string text = "<plist><dict><integer>9</integer>"
                             "<key>speed</key><real>1</real><array/>"
                             "<!-- <key>speed</key><real>99</real> -->"
                             "<key>speed</key><real>2</real>"
                             "<key>angle</key></dict></plist>";
    const auto r = parseText(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FLOAT_EQ(r.config.speed, 2.f);
    EXPECT_FLOAT_EQ(r.config.angle, 0.f);
}

TEST(ParticleFileParser, DecodesEmbeddedTexturesInEveryPacking) {
    const auto png = smallPng();
    // Checks the helper first, so that a faulty test image is not taken for a decoder failure
    // below.
    ASSERT_TRUE(EmbeddedImage::isPng(png));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"gzip", base64(deflateBytes(png, 15 + 16))},
        {"zlib", base64(deflateBytes(png, 15))},
        {"plain", base64(png)},
        {"wrapped lines",
         [&] {
             std::string t = base64(deflateBytes(png, 15 + 16));
             // Steps of 61 are 60 letters plus the line break just inserted: breaks go in at 60,
             // 121, 182 and so on. The size is read again on each turn because the string grows.
             for (std::size_t i = 60; i < t.size(); i += 61) {
                 t.insert(i, "\n");
             }
             return t;
         }()},
    };
    for (const auto& c : cases) {
        const auto r = parseEntries({{"textureImageData", string(c.text)}});
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.badKeys.empty()) << c.name;
        // Whatever the packing, the config must hold the original PNG bytes, still encoded as PNG
        // and not as pixels.
        EXPECT_EQ(r.config.textureImageData, png) << c.name;
    }
}

TEST(EmbeddedImage, RefusesBrokenOrOversizedStreams) {
    const auto png = smallPng();
    auto gz = deflateBytes(png, 15 + 16);
    std::vector<std::uint8_t> out;

    // Half a stream unpacks partway before it runs out. The call must fail and leave no partial
    // image in the output.
    auto truncated = gz;
    truncated.resize(gz.size() / 2);
    EXPECT_FALSE(EmbeddedImage::inflate(truncated, out));
    EXPECT_TRUE(out.empty());

    auto corrupt = gz;
    // Damages two bytes in the middle and leaves the gzip header intact. Should the rest still
    // unpack, the checksum at the end of the stream covers the unpacked data.
    corrupt[corrupt.size() / 2] ^= 0xff;
    corrupt[corrupt.size() / 2 + 1] ^= 0x5a;
    EXPECT_FALSE(EmbeddedImage::inflate(corrupt, out));

    // A megabyte of zeros packs into about a kilobyte; a small limit must stop it.
    const auto bomb = deflateBytes(std::vector<std::uint8_t>(1 << 20, 0), 15 + 16);
    // 64 * 1024 = 65536 bytes are allowed, but the stream holds 1048576, so it is refused and the
    // output is left empty.
    EXPECT_FALSE(EmbeddedImage::inflate(bomb, out, 64 * 1024));
    EXPECT_TRUE(out.empty());
    // The limit is inclusive: a stream that unpacks to exactly that many bytes is accepted.
    EXPECT_TRUE(EmbeddedImage::inflate(bomb, out, 1 << 20));
    EXPECT_EQ(out.size(), 1u << 20);

    // Data glued after the padding is damage, not more image.
    EXPECT_FALSE(EmbeddedImage::decodeBase64("QQ==QQ==", out));
}
