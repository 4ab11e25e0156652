/*
 * Checks an audio engine that makes no sound but answers as if it did, working out what is still
 * sounding from a clock. The fixture writes short silent files to a temporary folder and gives the
 * engine hooks that look files up there, read the time from a field and collect warnings. A test
 * starts, pauses or stops sounds, moves the time forward by assigning that field, and asks what is
 * active. Requests also go to a journal whose text is compared line by line. Time passes only when
 * a test sets it, so no test waits.
 */
#include "platform/headless/RecordingAudioEngine.h"

#include "engine/core/Journal.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::Journal;
using engine::RecordingAudioEngine;

namespace {

namespace fs = std::filesystem;

// Sounds on disk (half a second each, one missing) and an engine on a clock the test moves.
class RecordingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so different tests never see each
        // other's files, even when they run at the same time in separate processes.
        m_dir = fs::temp_directory_path() /
                ("salon-recording-audio-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_dir);
        // Any name outside these three counts as missing. The one with a space also shows that
        // such names reach the disk and the journal unchanged.
        for (const char* name : {"shower.wav", "aha.wav", "towel rub.wav"}) {
            salon::test::writeSilentWav(m_dir / name, 0.5, 22050, 1);
        }
        RecordingAudioEngine::Hooks hooks;
        // An empty string is how the hook reports a file that is not there.
        hooks.resolve = [this](const std::string& file) {
            const fs::path p = m_dir / file;
            return fs::exists(p) ? p.string() : std::string();
        };
        // Reads the field at each call rather than copying it, so assigning m_now in a test is
        // enough to move the engine's time.
        hooks.clock = [this] { return m_now; };
        hooks.warn = [this](const std::string& line) { m_warnings.push_back(line); };
        m_audio = std::make_unique<RecordingAudioEngine>(std::move(hooks), &m_journal);
        m_journal.attach(&m_lines);
    }
    void TearDown() override {
        // With an error code, a folder that cannot be removed does not throw out of the teardown
        // and fail a test that passed.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Splits the journal's text at its newlines. The newlines are dropped, and an empty journal
    // gives an empty list.
    std::vector<std::string> journalLines() const {
        std::vector<std::string> out;
        std::istringstream in(m_lines.str());
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    }

    fs::path m_dir;
    double m_now = 0.0;
    std::vector<std::string> m_warnings;
    std::ostringstream m_lines;
    Journal m_journal;
    // Declared last so that it is destroyed first, while the journal it points to and the fields
    // its hooks use still exist.
    std::unique_ptr<RecordingAudioEngine> m_audio;
};

TEST_F(RecordingAudioTest, OneShotEndsAfterItsLengthWhileLoopKeepsPlaying) {
    const unsigned once = m_audio->playEffect("aha.wav", false);
    const unsigned loop = m_audio->playEffect("shower.wav", true);
    EXPECT_NE(once, 0u);
    EXPECT_NE(loop, 0u);
    EXPECT_NE(once, loop);

    struct Case {
        double t;
        bool onceActive;
    };
    // The end is exclusive: a half-second sound is active at 0.49 and over at exactly 0.5. At 60.0
    // the loop has outlived its file's length 120 times.
    for (const Case c : {Case{0.0, true}, Case{0.49, true}, Case{0.5, false}, Case{60.0, false}}) {
        m_now = c.t;
        SCOPED_TRACE(c.t);
        EXPECT_EQ(m_audio->isEffectActive(once), c.onceActive);
        EXPECT_EQ(m_audio->isEffectPlaying("aha.wav"), c.onceActive);
        EXPECT_FALSE(m_audio->isEffectLooping("aha.wav"));
        EXPECT_TRUE(m_audio->isEffectPlaying("shower.wav"));
        EXPECT_TRUE(m_audio->isEffectLooping("shower.wav"));
    }
    // The start is remembered after the sound ended.
    EXPECT_EQ(m_audio->effectPlays("aha.wav"), 1);
    // Must stop the test when it fails, because the next line reads element 0.
    ASSERT_EQ(m_audio->activeEffects().size(), 1u);
    EXPECT_EQ(m_audio->activeEffects()[0].id, loop);
}

TEST_F(RecordingAudioTest, StopAllEndsLoopingSoundsAndLaterStartsWorkAgain) {
    m_audio->playEffect("shower.wav", true);
    m_audio->playEffect("towel rub.wav", true);
    m_audio->playEffect("aha.wav", false);
    m_audio->stopAllEffects();
    EXPECT_TRUE(m_audio->activeEffects().empty());
    EXPECT_FALSE(m_audio->isEffectLooping("shower.wav"));

    // A tool sound is started again on the next stay in its area.
    const unsigned again = m_audio->playEffect("shower.wav", true);
    EXPECT_TRUE(m_audio->isEffectLooping("shower.wav"));
    EXPECT_EQ(m_audio->effectPlays("shower.wav"), 2);
    m_audio->stopEffect(again);
    EXPECT_FALSE(m_audio->isEffectPlaying("shower.wav"));
}

// A long run plays effects all the time: what is kept of them must not grow with it.
TEST_F(RecordingAudioTest, ALongRunKeepsCountsAndARecentHistoryOnly) {
    constexpr int kPlays = 100000;
    for (int i = 0; i < kPlays; ++i) {
        // Starts are 0.1 s apart and sounds last 0.5 s, so about five overlap at once; the bound
        // of 10 below leaves room without letting ended sounds pile up.
        m_now = i * 0.1;
        m_audio->playEffect(i % 2 ? "aha.wav" : "shower.wav", false);
    }
    EXPECT_EQ(m_audio->effectPlays("aha.wav"), kPlays / 2);
    EXPECT_EQ(m_audio->effectPlays("shower.wav"), kPlays / 2);
    ASSERT_EQ(m_audio->effectHistory().size(), engine::RecordingAudioEngine::kHistoryLimit);
    // The last index, 99999, is odd, so the newest entry is this file.
    EXPECT_EQ(m_audio->effectHistory().back(), "aha.wav");
    EXPECT_LE(m_audio->activeEffects().size(), 10u);
    // Clears the play counts along with the list of names.
    m_audio->clearHistory();
    EXPECT_EQ(m_audio->effectPlays("aha.wav"), 0);
    EXPECT_TRUE(m_audio->effectHistory().empty());
}

TEST_F(RecordingAudioTest, PausedTimeDoesNotCountTowardsTheEnd) {
    const unsigned once = m_audio->playEffect("aha.wav", false);
    m_audio->playEffect("shower.wav", true);
    // The sound has played 0.2 s of its 0.5 s when paused, so 0.3 s remain. Resumed at 10.0, it
    // ends at 10.3, and the checks at 10.29 and 10.31 sit on either side, clear of rounding.
    m_now = 0.2;
    m_audio->pauseAllEffects();
    EXPECT_FALSE(m_audio->isEffectPlaying("aha.wav"));
    EXPECT_FALSE(m_audio->isEffectLooping("shower.wav"));
    EXPECT_TRUE(m_audio->isEffectPaused("aha.wav"));

    m_now = 10.0; // the app sat in the background
    // A paused effect is still active, though it no longer counts as playing.
    EXPECT_TRUE(m_audio->isEffectActive(once));
    m_audio->resumeAllEffects();
    EXPECT_TRUE(m_audio->isEffectPlaying("aha.wav"));
    EXPECT_TRUE(m_audio->isEffectLooping("shower.wav"));
    m_now = 10.29;
    EXPECT_TRUE(m_audio->isEffectActive(once));
    m_now = 10.31;
    EXPECT_FALSE(m_audio->isEffectActive(once));

    // One effect alone, by id.
    const unsigned one = m_audio->playEffect("aha.wav", false);
    m_audio->pauseEffect(one);
    m_now = 20.0;
    m_audio->resumeEffect(one);
    EXPECT_TRUE(m_audio->isEffectPlaying("aha.wav"));
}

TEST_F(RecordingAudioTest, JournalLinesAreExact) {
    // This sets the time and frame stamped on each journal line, which here is separate from
    // m_now.
    m_journal.setTime(1.5, 90);
    m_audio->playBackgroundMusic("shower.wav", true);
    m_audio->setBackgroundMusicVolume(0.2f);
    m_audio->playEffect("aha.wav", false);
    m_audio->playEffect("towel rub.wav", true);
    m_audio->pauseBackgroundMusic();
    m_audio->pauseAllEffects();
    m_audio->resumeBackgroundMusic();
    m_audio->resumeAllEffects();
    m_audio->setEffectsVolume(1.0f);
    // Ids are dealt from 1 in order of starting and music takes none, so 2 is the towel sound.
    m_audio->stopEffect(2);
    // An effect that has already ended, or never began, is journaled as asked too.
    m_audio->stopEffect(1);
    m_audio->stopEffect(0);
    m_audio->stopAllEffects();
    m_audio->rewindBackgroundMusic();
    m_audio->stopBackgroundMusic();
    m_audio->playEffect("nothing here.mp3", false);

    // The part shared by all lines; each entry below adds its own fields and the closing brace.
    const std::string at = R"({"t":1.5,"frame":90,)";
    const std::vector<std::string> want = {
        at + R"("ev":"music","op":"play","file":"shower.wav","loop":true})",
        at + R"("ev":"music","op":"volume","value":0.2})",
        at + R"("ev":"effect","file":"aha.wav","loop":false,"id":1})",
        at + R"("ev":"effect","file":"towel rub.wav","loop":true,"id":2})",
        at + R"("ev":"music","op":"pause"})",
        at + R"("ev":"effect-pause-all"})",
        at + R"("ev":"music","op":"resume"})",
        at + R"("ev":"effect-resume-all"})",
        at + R"("ev":"effects-volume","value":1.0})",
        at + R"("ev":"effect-stop","id":2})",
        at + R"("ev":"effect-stop","id":1})",
        at + R"("ev":"effect-stop","id":0})",
        at + R"("ev":"effect-stop-all"})",
        at + R"("ev":"music","op":"rewind"})",
        at + R"("ev":"music","op":"stop"})",
        at + R"("ev":"effect","file":"nothing here.mp3","loop":false,"id":0})",
    };
    // Comparing whole lists also catches an extra, missing or reordered line.
    EXPECT_EQ(journalLines(), want);
}

TEST_F(RecordingAudioTest, MissingFileIsSilentAndWarnedOncePerName) {
    EXPECT_EQ(m_audio->playEffect("gone.mp3", true), 0u);
    EXPECT_EQ(m_audio->playEffect("gone.mp3", false), 0u);
    m_audio->preloadEffect("gone.mp3");
    // Music that exists is started first, to show that asking for a missing file ends it instead
    // of leaving it playing.
    m_audio->playBackgroundMusic("shower.wav", true);
    m_audio->playBackgroundMusic("gone too.mp3", true);
    m_audio->playBackgroundMusic("gone too.mp3", true);

    EXPECT_FALSE(m_audio->isEffectPlaying("gone.mp3"));
    EXPECT_EQ(m_audio->effectPlays("gone.mp3"), 0);
    EXPECT_TRUE(m_audio->activeEffects().empty());
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isMusicStopped());
    // The name asked for is kept even though nothing plays.
    EXPECT_EQ(m_audio->musicFile(), "gone too.mp3");
    EXPECT_EQ(m_warnings, (std::vector<std::string>{
                              R"(warning: audio: no sound file "gone.mp3")",
                              R"(warning: audio: no sound file "gone too.mp3")",
                          }));
    // Stopping what never started is harmless.
    m_audio->stopEffect(0);
    // Must not bring back the earlier music that the failed request replaced.
    m_audio->resumeBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioTest, MusicFollowsPauseResumeRewindAndEnds) {
    m_audio->resumeBackgroundMusic(); // nothing started yet
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());

    m_audio->playBackgroundMusic("aha.wav", false);
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    // 0.4 s are played before the pause, so after resuming at 3.0 the music would end at 3.1.
    m_now = 0.4;
    m_audio->pauseBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isMusicPaused());
    m_now = 3.0;
    m_audio->resumeBackgroundMusic();
    m_audio->resumeBackgroundMusic(); // a second resume changes nothing
    m_now = 3.09;
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    // Rewinding at 3.09 gives the full 0.5 s again, moving the end to 3.59: still playing at 3.5,
    // over at 3.6.
    m_audio->rewindBackgroundMusic();
    m_now = 3.5;
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    m_now = 3.6;
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isMusicStopped());

    // Looping music outlives any length; stop ends it.
    m_audio->playBackgroundMusic("shower.wav", true);
    m_now = 100.0;
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isMusicLooping());
    m_audio->stopBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
}

TEST_F(RecordingAudioTest, VolumesAreKeptWithinZeroToOne) {
    struct Case {
        float in;
        float kept;
    };
    // Values in range are kept as they are; 1.5 becomes 1 and -0.5 becomes 0.
    for (const Case c :
         {Case{0.2f, 0.2f}, Case{0.f, 0.f}, Case{1.f, 1.f}, Case{1.5f, 1.f}, Case{-0.5f, 0.f}}) {
        SCOPED_TRACE(c.in);
        m_audio->setEffectsVolume(c.in);
        m_audio->setBackgroundMusicVolume(c.in);
        EXPECT_FLOAT_EQ(m_audio->effectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(m_audio->backgroundMusicVolume(), c.kept);
    }
}

TEST(RecordingAudioDefaults, WithoutResolverOrClockEverySoundIsFoundAndLastsOneSecond) {
    Journal journal;
    RecordingAudioEngine audio({}, &journal);
    const unsigned id = audio.playEffect("Sound Particle.m4a", false);
    EXPECT_NE(id, 0u);
    // With no clock hook the engine follows the journal's time, so moving that ages the sound.
    journal.setTime(RecordingAudioEngine::kUnknownDuration - 0.01, 59);
    EXPECT_TRUE(audio.isEffectActive(id));
    journal.setTime(RecordingAudioEngine::kUnknownDuration, 60);
    EXPECT_FALSE(audio.isEffectActive(id));
}

// A file over its use's limit is refused by its size as the desktop refuses it: silent,
// one warning, and the request still journaled.
TEST_F(RecordingAudioTest, OversizedFilesAreRefusedUnreadOncePerName) {
    // Sparse: no disk space taken, and nothing should read them.
    std::filesystem::resize_file(m_dir / "aha.wav", std::uintmax_t(1) << 30);
    // Creates an empty file first, since resize_file works only on one that exists.
    std::ofstream(m_dir / "big effect.wav").close();
    std::filesystem::resize_file(m_dir / "big effect.wav",
                                 engine::SoundFileLimit::kEffectBytes + 1);
    // The two requests for this file, and the one for music below, share a single warning because
    // it is given once per name.
    EXPECT_EQ(m_audio->playEffect("aha.wav", false), 0u);
    EXPECT_EQ(m_audio->playEffect("aha.wav", false), 0u);
    EXPECT_EQ(m_audio->playEffect("big effect.wav", false), 0u);
    m_audio->playBackgroundMusic("aha.wav", true);
    EXPECT_TRUE(m_audio->isMusicStopped());
    // Over the effects' limit, within the music's.
    m_audio->playBackgroundMusic("big effect.wav", false);
    // The limit depends on the use: the same file was refused as an effect. One byte over 16 MiB
    // is reported as 17 MiB, so sizes are rounded up.
    EXPECT_FALSE(m_audio->isMusicStopped());
    EXPECT_EQ(m_warnings, (std::vector<std::string>{
                              "warning: audio: cannot play \"aha.wav\": 1024 MiB, over the 16 "
                              "MiB limit for effects",
                              "warning: audio: cannot play \"big effect.wav\": 17 MiB, over "
                              "the 16 MiB limit for effects"}));
    // Three effect and two music requests, each journaled whether refused or not.
    EXPECT_EQ(journalLines().size(), 5u);
}

} // namespace
