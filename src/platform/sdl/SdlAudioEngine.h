#pragma once

#include "engine/audio/AudioEngine.h"
#include "platform/ffmpeg/FfmpegAudioDecoder.h"
#include "platform/ffmpeg/SoundFileLimit.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
// SDL_mixer's own spelling; declared here so this header does not pull in SDL.
typedef struct _Mix_Music Mix_Music; // NOLINT(bugprone-reserved-identifier)

namespace engine {

class PeakLimiter;

// Desktop audio on SDL_mixer. Effects are decoded whole by FFmpeg into chunks played on
// mixer channels (an id names one start on one channel), never past Options::maxDecodedBytes,
// so a long file played as an effect is refused rather than decoded into gigabytes. Music
// is streamed by the mixer (MP3, OGG, WAV) however long it plays; AAC (.m4a), and any file
// the mixer cannot stream, is decoded like an effect and plays on a channel reserved for it.
// Before any of that, a file over SoundFileLimit's limit for its use (effect or music) is
// refused by its size, unread, with one warning.
//
// Sound changes glide: stopping, pausing or turning down an effect (one or all) fades it
// over kFadeSeconds instead of cutting it mid-wave, and resuming fades it back in; the
// music fades out when paused and in when resumed. The channels are mixed at half level
// and the sum goes through a PeakLimiter with the make-up gain, so the volumes the game
// sets keep their proportions while a loud moment is compressed instead of clipped.
//
// Every call is made on the rendering thread. On the mixer's thread only two callbacks
// run, under the mixer's lock: each effect channel's gain ramp and the limiter on the
// final mix. They touch nothing but their own state and atomics: no lock, no allocation,
// no mixer call. A faded channel is halted on the rendering thread (at the next call, or
// by the mixer's expiry as a backstop) and is then free again; pausing waits, at most a
// few audio buffers, for its fade before the channel is paused, so a resumed effect
// carries on from where it fell silent. A missing or undecodable file is silent (an effect
// id of 0) and logged once per file name. When no audio device opens, every call is
// silent. The mixer is process-wide: one SdlAudioEngine exists at a time.
class SdlAudioEngine final : public AudioEngine {
public:
    // How long a stop, a pause, a resume or a change of the effects volume glides.
    static constexpr double kFadeSeconds = 0.02;
    // The music's fade when paused, and when resumed.
    static constexpr int kMusicFadeOutMs = 120;
    static constexpr int kMusicFadeInMs = 250;
    // Every channel and the music are mixed at this fraction of their volume; the limiter
    // multiplies the sum back.
    static constexpr float kHeadroom = 0.5f;

    struct Hooks {
        // Full path of a file the game names, or "" when there is none. Empty hook: the
        // name is used as a path.
        std::function<std::string(const std::string& file)> resolve;
        // One warning line. Empty hook: engine::logWarning.
        std::function<void(const std::string& line)> warn;
    };
    struct Options {
        int rate = 44100;
        int channels = 2;
        int bufferFrames = 1024;
        // Mixer channels for effects; more are added when all are busy.
        int effectChannels = 16;
        // Most PCM one sound may be decoded to (about 6 minutes of 44.1 kHz 16-bit stereo).
        std::size_t maxDecodedBytes = FfmpegAudioDecoder::kDefaultMaxBytes;
    };

    explicit SdlAudioEngine(Hooks hooks = {});
    SdlAudioEngine(Hooks hooks, Options options);
    // Fades whatever is playing (bounded wait) before closing the mixer.
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // The engine context's asset paths exist only after the platform is built.
    void setResolver(std::function<std::string(const std::string&)> resolve);

    bool isOpen() const { return m_open; }
    // The mixer's output format (valid while open).
    const FfmpegAudioDecoder::Format& mixerFormat() const { return m_format; }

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

    // Started, not stopped, not finished and not paused.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    // Length of the effect `file` as loaded into memory (loading it if needed), or empty
    // when it cannot be played.
    std::optional<double> effectSeconds(const std::string& file);

private:
    // A sound held in memory. Chunks made from decoded PCM point into `pcm`, which the
    // mixer does not own; the chunk is freed first.
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::uint8_t> pcm;
        Sound() = default;
        Sound(const Sound&) = delete;
        Sound& operator=(const Sound&) = delete;
        ~Sound();
    };
    // The gain ramp of one mixer channel. The rendering thread posts targets, each with a
    // new sequence number; the mixer's thread moves `gain` and says which target it reached.
    struct Voice {
        std::atomic<std::uint64_t> request{0}; // sequence << 32 | target's float bits
        std::atomic<std::uint32_t> reached{0}; // sequence of the last target reached
        float gain = 0.f;                      // the mixer's thread's, while the channel plays
        float step = 1.f;
        int channels = 2;
        std::uint32_t sequence = 0; // the rendering thread's
        bool stopping = false;      // fading out, to be halted once silent
    };
    static void rampChannel(int channel, void* stream, int len, void* voice);
    static void limitMix(void* engine, std::uint8_t* stream, int len);

    struct Track {
        Mix_Music* music = nullptr;
        std::unique_ptr<Sound> sound; // when the mixer cannot stream the file
        Track() = default;
        Track(const Track&) = delete;
        Track& operator=(const Track&) = delete;
        ~Track();
    };

    // Full path, or nullopt (warned once per name) when missing or too large for `use`.
    std::optional<std::string> find(const std::string& file, SoundFileLimit::Use use);
    void warnOnce(const std::string& file, const std::string& text);
    std::unique_ptr<Sound> decode(const std::string& file, const std::string& path);
    // Cached; null when the file cannot be played (also cached, so it is logged once).
    Sound* effectSound(const std::string& file);
    Track* track(const std::string& file);
    int channelOf(unsigned id) const;
    bool growChannels();
    int freeChannel();
    int musicVolume() const;

    // Starts `chunk` on `channel` at `gain` with its ramp in place; false when it did not.
    bool startVoice(int channel, Mix_Chunk* chunk, bool loop, float gain);
    void setTarget(int channel, float target);
    bool reached(int channel) const;
    // Fades the channel out and marks it to be halted once silent.
    void beginStop(int channel);
    // Halts the channels whose fade-out has ended.
    void reap();
    // Fades the channels out, waits (bounded) until they are silent.
    void fadeAndWait(const std::vector<int>& channels);
    void pauseChannels(const std::vector<int>& channels);
    void resumeChannel(int channel, float volume);
    bool isMusicChannelTrack() const { return m_track && !m_track->music; }

    Hooks m_hooks;
    Options m_options;
    bool m_open = false;
    FfmpegAudioDecoder::Format m_format;
    std::map<std::string, std::unique_ptr<Sound>> m_effects;
    std::map<std::string, std::unique_ptr<Track>> m_tracks;
    std::set<std::string> m_warned;
    // The effect id started last on each mixer channel; 0 for none (and for the music's).
    std::vector<unsigned> m_channelIds;
    std::unique_ptr<Voice[]> m_voices; // one per possible channel; never moves
    std::unique_ptr<PeakLimiter> m_limiter;
    int m_bufferMs = 23;
    Track* m_track = nullptr;
    bool m_musicLoop = false;
    // Streamed music paused by fading it out: it resumes at m_musicResumeAt seconds.
    bool m_musicFadedOut = false;
    bool m_musicPausedHard = false;
    double m_musicResumeAt = 0.0;
    unsigned m_nextId = 1;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

} // namespace engine
