#include "platform/ffmpeg/SoundDuration.h"

#include "platform/ffmpeg/SoundFileLimit.h"
#include "support/TestImages.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::SoundDuration;
using engine::SoundFileLimit;

TEST(SoundDuration, ReadsWavLengthsAndRejectsWhatIsNoSound) {
    salon::test::TempDir dir;
    salon::test::writeSilentWav(dir.path() / "a.wav", 0.25, 8000, 2);
    salon::test::writeSilentWav(dir.path() / "b.wav", 2.0, 44100, 1);
    EXPECT_NEAR(SoundDuration::probe(dir.str() + "/a.wav").value_or(-1), 0.25, 1e-6);
    EXPECT_NEAR(SoundDuration::probe(dir.str() + "/b.wav").value_or(-1), 2.0, 1e-6);
    for (const auto& [name, bytes] :
         {std::pair<const char*, std::string>{"junk.m4a", std::string(4096, 'x')},
          {"empty.mp3", ""}}) {
        EXPECT_FALSE(SoundDuration::probe(dir.writeFile(name, bytes))) << name;
    }
    EXPECT_FALSE(SoundDuration::probe(dir.str() + "/absent.wav"));
}

// A sound larger than any limit is not opened at all: a sparse gigabyte answers at once.
TEST(SoundDuration, RefusesAFileOverTheMusicLimitUnread) {
    salon::test::TempDir dir;
    salon::test::writeSilentWav(dir.path() / "huge.wav", 0.5, 8000, 1);
    std::filesystem::resize_file(dir.path() / "huge.wav", SoundFileLimit::kMusicBytes + 1);
    EXPECT_FALSE(SoundDuration::probe(dir.str() + "/huge.wav"));
    EXPECT_TRUE(SoundFileLimit::refusal(dir.str() + "/huge.wav", SoundFileLimit::Use::Music));
    std::filesystem::resize_file(dir.path() / "huge.wav", SoundFileLimit::kMusicBytes);
    EXPECT_FALSE(SoundFileLimit::refusal(dir.str() + "/huge.wav", SoundFileLimit::Use::Music));
    EXPECT_TRUE(SoundFileLimit::refusal(dir.str() + "/huge.wav", SoundFileLimit::Use::Effect));
}

#ifdef SALON_AUDIO_FIXTURES
std::string fixture(const char* name) {
    return std::string(SALON_AUDIO_FIXTURES) + "/" + name;
}

// Encoded fixtures made at build time by ffmpeg, each 0.75 s of tone.
TEST(SoundDuration, ReadsEncodedFixtures) {
    for (const char* name : {"tone.wav", "tone.mp3", "tone-no-xing.mp3", "tone.m4a"}) {
        SCOPED_TRACE(name);
        const auto seconds = SoundDuration::probe(fixture(name));
        ASSERT_TRUE(seconds);
        EXPECT_NEAR(*seconds, 0.75, 0.04); // encoder padding: a frame and a half
    }
}

// Without an Xing/Info frame FFmpeg only estimates an MP3's length from its bit rate; the
// frames counted must give what the Xing frame says.
TEST(SoundDuration, CountsTheFramesOfAnMp3WithoutAnXingFrame) {
    const auto withXing = SoundDuration::probe(fixture("tone.mp3"));
    const auto without = SoundDuration::probe(fixture("tone-no-xing.mp3"));
    ASSERT_TRUE(withXing && without);
    EXPECT_NEAR(*without, *withXing, 1e-6);
}
#endif

} // namespace
