/*
 * Plays, decodes and measures short tone files through the audio engine, checking what it reports
 * rather than what is heard. Each test gets a fresh folder and engine; the engine turns names into
 * paths through one hook and hands its complaints to another, which collects them for the tests to
 * count. Starting an effect yields an id that later calls use to pause, stop or query it, with 0
 * meaning that nothing started. Music has no id and is controlled separately.
 */
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/ffmpeg/FfmpegAudioDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::FfmpegAudioDecoder;
using engine::SdlAudioEngine;

namespace {

namespace fs = std::filesystem;

// The mixer on SDL's dummy driver, finding files in a scratch folder that holds the
// build's tone fixtures under game-like names, plus a file of garbage named like AAC.
class SdlAudioTest : public ::testing::Test {
protected:
    // Runs before the first test's SetUp, so the driver is chosen before an engine opens the audio
    // device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
#ifndef SALON_AUDIO_FIXTURES
        // Skipping here keeps the test body from running, but TearDown still runs, with no engine
        // and an empty folder path.
        GTEST_SKIP() << "ffmpeg was not found at build time; no audio fixtures";
#else
        // The folder carries the test's name, so tests run side by side in separate processes
        // don't delete each other's files.
        m_dir = fs::temp_directory_path() /
                ("salon-sdl-audio-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_dir);
        const fs::path fixtures = SALON_AUDIO_FIXTURES;
        fs::copy_file(fixtures / "tone.wav", m_dir / "Button_press.wav",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fixtures / "tone.mp3", m_dir / "more, shop  button.mp3",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fixtures / "tone.m4a", m_dir / "Sound Particle.m4a",
                      fs::copy_options::overwrite_existing);
        std::ofstream(m_dir / "broken.m4a", std::ios::binary)
            << std::string(3000, '\x5a') << "not audio at all";

        SdlAudioEngine::Hooks hooks;
        // A name that isn't in the folder gives an empty path, which is how the tests make a sound
        // go missing.
        hooks.resolve = [this](const std::string& file) {
            const fs::path p = m_dir / file;
            return fs::exists(p) ? p.string() : std::string();
        };
        hooks.warn = [this](const std::string& line) { m_warnings.push_back(line); };
        m_audio = std::make_unique<SdlAudioEngine>(std::move(hooks));
        // A fatal failure here stops the test before its body, so the bodies can use the engine
        // without checking it. The first warning, if there is one, tells why it did not open.
        ASSERT_TRUE(m_audio->isOpen()) << (m_warnings.empty() ? "" : m_warnings.front());
#endif
    }
    void TearDown() override {
        // The engine goes before the folder, so nothing is still playing from the files when they
        // are deleted. The error code overload keeps a failed removal from throwing.
        m_audio.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    fs::path m_dir;
    std::vector<std::string> m_warnings;
    // Declared last and so destroyed first: its hooks capture the fixture and use the folder and
    // the warnings.
    std::unique_ptr<SdlAudioEngine> m_audio;
};

// One file per format. The spaces, the comma and the double space also check that names are passed
// on unchanged.
const char* const kFiles[] = {"Button_press.wav", "more, shop  button.mp3", "Sound Particle.m4a"};

TEST_F(SdlAudioTest, EachFormatLoadsToItsFullLength) {
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        const auto seconds = m_audio->effectSeconds(file);
        ASSERT_TRUE(seconds);
        // Encoders pad to whole frames (an MP3 or AAC frame is 21 to 26 ms).
        EXPECT_NEAR(*seconds, 0.75, 0.03);
    }
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(SdlAudioTest, DecoderConvertsToTheAskedFormat) {
    struct Case {
        FfmpegAudioDecoder::Format format;
    };
    using S = FfmpegAudioDecoder::Sample;
    // The cases vary rate, channel count and sample type together, so an error in any of the three
    // conversions shows up as a wrong length.
    for (const Case c : {Case{{8000, 1, S::S16}}, Case{{44100, 2, S::F32}}, Case{{22050, 2, S::U8}},
                         Case{{48000, 1, S::S32}}}) {
        SCOPED_TRACE(std::to_string(c.format.rate) + "/" + std::to_string(c.format.channels));
        std::string error;
        const auto pcm = FfmpegAudioDecoder::decodeFile((m_dir / "Sound Particle.m4a").string(),
                                                        c.format, &error);
        ASSERT_TRUE(pcm) << error;
        ASSERT_EQ(pcm->size() % c.format.bytesPerFrame(), 0u);
        // Bytes to frames to seconds: 0.75 s as 16-bit mono at 8000 Hz is 12000 bytes, and 12000 /
        // 2 / 8000 gives 0.75 again.
        const double seconds = double(pcm->size()) / c.format.bytesPerFrame() / c.format.rate;
        EXPECT_NEAR(seconds, 0.75, 0.03);
    }
}

TEST_F(SdlAudioTest, DecoderRefusesMoreThanItsLimit) {
    std::string error;
    const FfmpegAudioDecoder::Format format{44100, 2, FfmpegAudioDecoder::Sample::S16};
    // In this format the tone takes about 33075 frames, or 132300 bytes, well past the limit of
    // 10000 passed last. The decoder must fail and give a reason, not return a shortened sound.
    EXPECT_FALSE(FfmpegAudioDecoder::decodeFile((m_dir / "Sound Particle.m4a").string(), format,
                                                &error, 10000));
    EXPECT_FALSE(error.empty());
}

// Effects are decoded whole, so their length is capped whatever reads them; music is
// streamed by the mixer and plays however long it is. The cap here is 64 KB, less than the
// fixtures' 0.75 s.
TEST_F(SdlAudioTest, EffectDecodingIsCappedForEveryFormatWhileMusicStreams) {
    // Assigning alone would build the second engine before destroying the first; the reset keeps
    // the two from existing at once.
    m_audio.reset();
    SdlAudioEngine::Options options;
    // As 16-bit stereo at 44100 Hz, 65536 bytes hold about 0.37 s, half of a fixture.
    options.maxDecodedBytes = 64 * 1024;
    SdlAudioEngine::Hooks hooks;
    hooks.resolve = [this](const std::string& file) { return (m_dir / file).string(); };
    hooks.warn = [this](const std::string& line) { m_warnings.push_back(line); };
    m_audio = std::make_unique<SdlAudioEngine>(std::move(hooks), options);
    ASSERT_TRUE(m_audio->isOpen());
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        // Cleared for each file, so the count below covers this file alone: two refused plays must
        // leave a single warning.
        m_warnings.clear();
        EXPECT_EQ(m_audio->playEffect(file, false), 0u);
        EXPECT_EQ(m_audio->playEffect(file, false), 0u);
        ASSERT_EQ(m_warnings.size(), 1u);
        EXPECT_NE(m_warnings[0].find("too long"), std::string::npos) << m_warnings[0];
        EXPECT_NE(m_warnings[0].find(file), std::string::npos) << m_warnings[0];
    }
    for (const char* file : {"Button_press.wav", "more, shop  button.mp3"}) {
        SCOPED_TRACE(file);
        m_audio->playBackgroundMusic(file, true);
        EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    }
}

TEST_F(SdlAudioTest, EffectsPlayLoopPauseAndStopByIdAndAll) {
    std::vector<unsigned> ids;
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        // Looped, so that a sound can't run out by itself while the checks below are made.
        const unsigned id = m_audio->playEffect(file, true);
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(m_audio->isEffectPlaying(id));
        ids.push_back(id);
    }
    m_audio->pauseEffect(ids[0]);
    EXPECT_TRUE(m_audio->isEffectPaused(ids[0]));
    EXPECT_TRUE(m_audio->isEffectPlaying(ids[1]));
    m_audio->resumeEffect(ids[0]);
    EXPECT_TRUE(m_audio->isEffectPlaying(ids[0]));

    m_audio->stopEffect(ids[1]);
    EXPECT_FALSE(m_audio->isEffectPlaying(ids[1]));
    EXPECT_TRUE(m_audio->isEffectPlaying(ids[2]));

    m_audio->pauseAllEffects();
    // The second id is left out because it was stopped above, and a stopped sound can't be paused.
    for (const unsigned id : {ids[0], ids[2]}) {
        EXPECT_TRUE(m_audio->isEffectPaused(id));
    }
    m_audio->resumeAllEffects();
    m_audio->stopAllEffects();
    // After a stop, an id is neither playing nor paused, including the one that was stopped
    // earlier.
    for (const unsigned id : ids) {
        EXPECT_FALSE(m_audio->isEffectPlaying(id));
        EXPECT_FALSE(m_audio->isEffectPaused(id));
    }
}

TEST_F(SdlAudioTest, StaleIdDoesNotStopTheSoundNowOnItsChannel) {
    const unsigned first = m_audio->playEffect("Button_press.wav", true);
    m_audio->stopEffect(first);
    const unsigned second = m_audio->playEffect("Button_press.wav", true);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Both calls use the old id after a new sound has started. They must do nothing, or a late
    // stop from one caller would silence another caller's sound.
    m_audio->stopEffect(first);
    m_audio->pauseEffect(first);
    EXPECT_TRUE(m_audio->isEffectPlaying(second));
}

TEST_F(SdlAudioTest, MoreEffectsThanChannelsStillStart) {
    std::vector<unsigned> ids;
    // Looping sounds don't give up their channels, so all 40 have to be held at once. They are
    // checked only after the last has started, which also shows that later sounds did not cut off
    // earlier ones.
    for (int i = 0; i < 40; ++i) {
        ids.push_back(m_audio->playEffect("Sound Particle.m4a", true));
    }
    for (const unsigned id : ids) {
        ASSERT_NE(id, 0u);
        EXPECT_TRUE(m_audio->isEffectPlaying(id));
    }
    // The music's channel is not an effect's: stop-all leaves the music alone.
    m_audio->playBackgroundMusic("Sound Particle.m4a", true);
    m_audio->stopAllEffects();
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
}

TEST_F(SdlAudioTest, MissingAndUndecodableFilesAreSilentAndLoggedOnce) {
    // Effects, preloading, music and the length query all fail quietly for both files. These five
    // calls per file must add one warning between them, which makes two in total.
    for (const char* file : {"gone.mp3", "broken.m4a"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(m_audio->playEffect(file, false), 0u);
        EXPECT_EQ(m_audio->playEffect(file, true), 0u);
        m_audio->preloadEffect(file);
        m_audio->playBackgroundMusic(file, true);
        EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
        EXPECT_FALSE(m_audio->effectSeconds(file));
    }
    ASSERT_EQ(m_warnings.size(), 2u);
    EXPECT_EQ(m_warnings[0], R"(warning: audio: no sound file "gone.mp3")");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The reason that follows the prefix is left open.
    EXPECT_EQ(m_warnings[1].rfind(R"(warning: audio: cannot play "broken.m4a": )", 0), 0u)
        << m_warnings[1];
    // A missing tune replaces the one playing.
    m_audio->playBackgroundMusic("Button_press.wav", true);
    m_audio->playBackgroundMusic("gone.mp3", true);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    // The count stays at two because the missing tune was already reported in the loop above.
    EXPECT_EQ(m_warnings.size(), 2u);
    // Good files still play afterwards.
    EXPECT_NE(m_audio->playEffect("Button_press.wav", false), 0u);
}

// A sparse gigabyte as an effect or as music is refused by its size, unread: no
// seconds-long freeze, no gigabytes, one warning per name. A file between the two limits
// is refused as an effect only, and then tried as music.
TEST_F(SdlAudioTest, FilesOverTheirLimitAreRefusedUnread) {
    for (const char* file : {"huge.mp3", "huge.m4a"}) {
        // The copy named as M4A holds MP3 data, which doesn't matter here, since the file is to be
        // refused before its content is looked at.
        fs::copy_file(m_dir / "more, shop  button.mp3", m_dir / file);
        fs::resize_file(m_dir / file, std::uintmax_t(1) << 30);
    }
    fs::copy_file(m_dir / "more, shop  button.mp3", m_dir / "long.mp3");
    // One byte over the effect limit. The message expected below gives the size as 17 MiB against
    // a limit of 16, so sizes are rounded up.
    fs::resize_file(m_dir / "long.mp3", engine::SoundFileLimit::kEffectBytes + 1);
    EXPECT_EQ(m_audio->playEffect("huge.mp3", false), 0u);
    EXPECT_EQ(m_audio->playEffect("huge.mp3", true), 0u);
    m_audio->playBackgroundMusic("huge.m4a", true);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_EQ(m_audio->playEffect("long.mp3", false), 0u);
    m_audio->playBackgroundMusic("long.mp3", false);
    // Being refused as an effect must not bar the same name from being played as music.
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    // Comparing the whole list fixes the order and the number of warnings as well as their text;
    // the second try at the first file adds none.
    EXPECT_EQ(
        m_warnings,
        (std::vector<std::string>{
            R"(warning: audio: cannot play "huge.mp3": 1024 MiB, over the 16 MiB limit for effects)",
            R"(warning: audio: cannot play "huge.m4a": 1024 MiB, over the 64 MiB limit for music)",
            R"(warning: audio: cannot play "long.mp3": 17 MiB, over the 16 MiB limit for effects)"}));
}

TEST_F(SdlAudioTest, MusicOfEachFormatPausesResumesRewindsAndStops) {
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        m_audio->playBackgroundMusic(file, true);
        EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
        m_audio->pauseBackgroundMusic();
        EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
        // Rewinding moves the position only: paused music must stay paused and playing music must
        // go on playing.
        m_audio->rewindBackgroundMusic();
        EXPECT_FALSE(m_audio->isBackgroundMusicPlaying()); // still paused
        m_audio->resumeBackgroundMusic();
        EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
        m_audio->rewindBackgroundMusic();
        EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
        m_audio->stopBackgroundMusic();
        EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    }
}

TEST_F(SdlAudioTest, UnloadStopsItsSoundAndAllowsReload) {
    const unsigned id = m_audio->playEffect("Sound Particle.m4a", true);
    const unsigned other = m_audio->playEffect("Button_press.wav", true);
    // Unloading ends the sounds that use this file, even a looping one, and leaves other files'
    // sounds alone. Playing the name again afterwards has to load it anew.
    m_audio->unloadEffect("Sound Particle.m4a");
    EXPECT_FALSE(m_audio->isEffectPlaying(id));
    EXPECT_TRUE(m_audio->isEffectPlaying(other));
    EXPECT_NE(m_audio->playEffect("Sound Particle.m4a", false), 0u);
}

TEST_F(SdlAudioTest, VolumesAreClampedToZeroToOne) {
    // A looping sound is started first, so the volumes are also changed while something is
    // playing.
    m_audio->playEffect("Button_press.wav", true);
    struct Case {
        float in;
        float kept;
    };
    // A value in range is kept as it is, 1.7 becomes 1 and -1 becomes 0, for effects and music
    // alike.
    for (const Case c : {Case{0.2f, 0.2f}, Case{1.7f, 1.f}, Case{-1.f, 0.f}}) {
        m_audio->setEffectsVolume(c.in);
        m_audio->setBackgroundMusicVolume(c.in);
        EXPECT_FLOAT_EQ(m_audio->effectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(m_audio->backgroundMusicVolume(), c.kept);
    }
}

} // namespace
