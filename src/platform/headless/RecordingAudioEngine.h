#pragma once

#include "engine/audio/AudioEngine.h"
#include "platform/ffmpeg/SoundFileLimit.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Journal;

// Audio for headless runs and tests: nothing is heard; what the game plays is kept, can be
// queried, and is written to the journal ("effect", "effect-stop" with the id asked for,
// "effect-stop-all", "effect-pause-all", "effect-resume-all", "effects-volume", "music").
//
// Time is virtual: a one-shot sound (effect or music) counts as ended once its duration
// has passed on the clock, paused time excluded. The duration comes from the `duration`
// hook or else from FFmpeg's demuxer (SoundDuration); when neither knows, it is
// `kUnknownDuration`. Looping sounds play until stopped.
//
// A file the resolver cannot find, or one over SoundFileLimit's limit for its use (refused
// by its size, unread, as the desktop refuses it), is silent: playEffect returns 0 and
// keeps nothing, the music stays stopped, and one warning per file name is logged. The request is
// still journaled (with id 0 for an effect), so a run shows what the game asked for.
class RecordingAudioEngine final : public AudioEngine {
public:
    static constexpr double kUnknownDuration = 1.0;

    struct Hooks {
        // Full path of a file the game names, or "" when there is none. Empty hook: every
        // name is taken as found, with no file to read (so durations are unknown).
        std::function<std::string(const std::string& file)> resolve;
        // Virtual seconds now. Empty hook: the journal's time when one is attached, else 0.
        std::function<double()> clock;
        // Seconds a resolved file lasts, or empty to fall back to FFmpeg's demuxer.
        std::function<std::optional<double>(const std::string& path)> duration;
        // One warning line. Empty hook: engine::logWarning.
        std::function<void(const std::string& line)> warn;
    };

    // `journal` may be null (nothing is written) and must outlive this object.
    explicit RecordingAudioEngine(Hooks hooks = {}, Journal* journal = nullptr);

    // The engine context is built after its platform, so its journal and asset paths are
    // attached once it exists.
    void setJournal(Journal* journal) { m_journal = journal; }
    void setResolver(std::function<std::string(const std::string&)> resolve);
    void setClock(std::function<double()> clock) { m_hooks.clock = std::move(clock); }

    // AudioEngine
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float backgroundMusicVolume() const override { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume) override;

    unsigned playEffect(const std::string& file, bool loop) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    float effectsVolume() const override { return m_effectsVolume; }
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;

    // What tests ask. "Playing" means started, not stopped, not ended and not paused.
    struct Effect {
        unsigned id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    // Effects started and neither stopped nor ended, in the order they were started.
    std::vector<Effect> activeEffects() const;
    bool isEffectPlaying(const std::string& file) const;
    bool isEffectLooping(const std::string& file) const;
    bool isEffectPaused(const std::string& file) const;
    bool isEffectActive(unsigned id) const;
    // How many times `file` was started since the last clearHistory (missing files are
    // never started).
    int effectPlays(const std::string& file) const;
    // The files of the last kHistoryLimit effects started, oldest first: a long run keeps
    // counts per file, not a line per sound.
    static constexpr std::size_t kHistoryLimit = 1000;
    const std::deque<std::string>& effectHistory() const { return m_history; }
    void clearHistory();

    // The music last asked for ("" before any), found or not; kept after it stops or ends.
    const std::string& musicFile() const { return m_music.voice.file; }
    bool isMusicLooping() const { return m_music.voice.loop; }
    bool isMusicPaused() const;
    bool isMusicStopped() const;

private:
    // A sound on the virtual clock: it ends at `end` unless it loops; while paused, the
    // time it has left is kept instead.
    struct Voice {
        std::string file;
        bool loop = false;
        bool paused = false;
        double end = 0.0;
        double left = 0.0;
    };
    enum class MusicState { Stopped, Playing, Paused };
    struct Music {
        Voice voice;
        MusicState state = MusicState::Stopped;
        double length = 0.0;
    };

    double now() const;
    bool ended(const Voice& v) const;
    void pause(Voice& v) const;
    void resume(Voice& v) const;
    // Full path, or nullopt (and a warning, once per name) when the file is missing or
    // too large for `use`.
    std::optional<std::string> find(const std::string& file, SoundFileLimit::Use use);
    void warnOnce(const std::string& file, const std::string& line);
    double lengthOf(const std::string& file, const std::string& path);
    void prune();
    void journalMusic(const char* op);

    Hooks m_hooks;
    Journal* m_journal = nullptr;
    std::map<unsigned, Voice> m_effects;
    std::map<std::string, double> m_lengths;
    std::set<std::string> m_warned;
    std::deque<std::string> m_history;
    std::map<std::string, int> m_plays;
    Music m_music;
    unsigned m_nextId = 1;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

} // namespace engine
