#include "platform/sdl/SdlAudioEngine.h"

#include "engine/core/Log.h"
#include "platform/sdl/GainRamp.h"
#include "platform/sdl/PeakLimiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Decoded music (AAC) plays here; effects never take this channel.
constexpr int kMusicChannel = 0;
constexpr int kMaxChannels = 256;
// A stopped channel whose fade is over is halted at the next call; should none come, the
// mixer halts it after this long.
constexpr int kStopBackstopMs = 400;

std::uint64_t packRequest(std::uint32_t sequence, float target) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &target, sizeof bits);
    return (std::uint64_t(sequence) << 32) | bits;
}

float requestTarget(std::uint64_t request) {
    const auto bits = std::uint32_t(request & 0xFFFFFFFFu);
    float target = 0.f;
    std::memcpy(&target, &bits, sizeof target);
    return target;
}

// The result keeps its dot, so "Song.M4A" gives ".m4a". The lambda takes unsigned char because
// tolower is undefined for negative values.
std::string lowerExtension(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

// The mixer reads neither of these; FFmpeg does.
bool needsDecoder(const std::string& file) {
    const std::string ext = lowerExtension(file);
    return ext == ".m4a" || ext == ".aac" || ext == ".mp4";
}

// NaN fails both comparisons in clamp and would come out unchanged, so it is turned into silence
// first.
float clampVolume(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

} // namespace

SdlAudioEngine::Sound::~Sound() {
    if (chunk) {
        // Halts any channel still playing it before `pcm` goes.
        Mix_FreeChunk(chunk);
    }
}

SdlAudioEngine::Track::~Track() {
    if (music) {
        Mix_FreeMusic(music);
    }
}

SdlAudioEngine::SdlAudioEngine(Hooks hooks) : SdlAudioEngine(std::move(hooks), Options()) {}

SdlAudioEngine::SdlAudioEngine(Hooks hooks, Options options)
    : m_hooks(std::move(hooks)), m_options(options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        warnOnce("", std::string("audio: no audio device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(options.rate, AUDIO_S16SYS, options.channels, options.bufferFrames) < 0) {
        warnOnce("", std::string("audio: cannot open the mixer: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    m_format.rate = rate;
    m_format.channels = channels;
    // The mixer keeps the 16-bit format asked for (SDL converts for the device); the ramps
    // and the limiter work on that. Anything else would be a mixer that ignores its request.
    if (format != AUDIO_S16SYS || channels < 1 || rate < 1) {
        warnOnce("", "audio: the mixer did not open 16-bit audio; no sound");
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_format.sample = FfmpegAudioDecoder::Sample::S16;
    m_bufferMs = std::max(1, options.bufferFrames * 1000 / rate);
    m_voices = std::make_unique<Voice[]>(std::size_t(kMaxChannels));
    const float step = GainRamp::stepFor(kFadeSeconds, rate);
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        m_voices[std::size_t(ch)].step = step;
        m_voices[std::size_t(ch)].channels = channels;
    }
    PeakLimiter::Settings limiter;
    limiter.makeup = 1.f / kHeadroom;
    limiter.rate = rate;
    limiter.channels = channels;
    m_limiter = std::make_unique<PeakLimiter>(limiter);
    Mix_SetPostMix(&SdlAudioEngine::limitMix, this);

    const int total = 1 + std::max(1, options.effectChannels);
    Mix_AllocateChannels(total);
    Mix_ReserveChannels(1);
    // Channel gains are the ramps'; the mixer's own volume stays at full.
    Mix_Volume(-1, MIX_MAX_VOLUME);
    m_channelIds.assign(std::size_t(total), 0);
    m_open = true;
}

// --- the mixer thread's side: no locks, no allocation, no mixer calls ---

void SdlAudioEngine::rampChannel(int, void* stream, int len, void* data) {
    auto* voice = static_cast<Voice*>(data);
    const std::uint64_t request = voice->request.load(std::memory_order_acquire);
    const std::size_t frames = std::size_t(len) / (sizeof(std::int16_t) * voice->channels);
    if (GainRamp::apply(static_cast<std::int16_t*>(stream), frames, voice->channels, voice->gain,
                        requestTarget(request), voice->step, kHeadroom)) {
        voice->reached.store(std::uint32_t(request >> 32), std::memory_order_release);
    }
}

void SdlAudioEngine::limitMix(void* data, std::uint8_t* stream, int len) {
    auto* self = static_cast<SdlAudioEngine*>(data);
    const auto channels = std::size_t(self->m_format.channels);
    const std::size_t frames = std::size_t(len) / (sizeof(std::int16_t) * channels);
    self->m_limiter->process(reinterpret_cast<std::int16_t*>(stream), frames);
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!m_open) {
        return;
    }
    // Closing mid-sound would end on a click: everything fades first.
    std::vector<int> playing;
    for (std::size_t ch = 0; ch < m_channelIds.size(); ++ch) {
        if (Mix_Playing(int(ch)) && !Mix_Paused(int(ch))) {
            playing.push_back(int(ch));
        }
    }
    const bool music = Mix_PlayingMusic() && !Mix_PausedMusic() && !m_musicFadedOut;
    if (music) {
        Mix_FadeOutMusic(kMusicFadeOutMs);
    }
    fadeAndWait(playing);
    for (const Uint32 start = SDL_GetTicks();
         music && Mix_PlayingMusic() && SDL_GetTicks() - start < Uint32(kMusicFadeOutMs * 2);) {
        SDL_Delay(2);
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    m_track = nullptr;
    m_tracks.clear();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::setResolver(std::function<std::string(const std::string&)> resolve) {
    m_hooks.resolve = std::move(resolve);
}

// A named file is reported once, until unloadEffect forgets it; text with an empty name goes out
// every time.
void SdlAudioEngine::warnOnce(const std::string& file, const std::string& text) {
    if (!file.empty() && !m_warned.insert(file).second) {
        return;
    }
    if (m_hooks.warn) {
        m_hooks.warn("warning: " + text);
    } else {
        logWarning("%s", text.c_str());
    }
}

std::optional<std::string> SdlAudioEngine::find(const std::string& file, SoundFileLimit::Use use) {
    std::string path = m_hooks.resolve ? m_hooks.resolve(file) : file;
    // Neither the mixer nor FFmpeg is given a file too large for its use: reading one
    // would hold the window for seconds and take gigabytes before failing.
    if (const auto line = SoundFileLimit::unplayable(file, path, use)) {
        warnOnce(file, *line);
        return std::nullopt;
    }
    return path;
}

std::unique_ptr<SdlAudioEngine::Sound> SdlAudioEngine::decode(const std::string& file,
                                                              const std::string& path) {
    std::string error;
    auto pcm = FfmpegAudioDecoder::decodeFile(path, m_format, &error, m_options.maxDecodedBytes);
    // Mix_QuickLoad_RAW takes a 32-bit length.
    if (pcm && pcm->size() > 0xFFFFFFF0u) {
        pcm.reset();
        error = "too long";
    }
    if (!pcm) {
        warnOnce(file, "audio: cannot play \"" + file + "\": " + error);
        return nullptr;
    }
    auto sound = std::make_unique<Sound>();
    // Moved into place before the chunk is made, because the chunk keeps a pointer to these
    // samples instead of a copy.
    sound->pcm = std::move(*pcm);
    sound->chunk = Mix_QuickLoad_RAW(sound->pcm.data(), Uint32(sound->pcm.size()));
    if (!sound->chunk) {
        warnOnce(file, "audio: cannot play \"" + file + "\": " + Mix_GetError());
        return nullptr;
    }
    return sound;
}

SdlAudioEngine::Sound* SdlAudioEngine::effectSound(const std::string& file) {
    if (!m_open) {
        return nullptr;
    }
    if (const auto it = m_effects.find(file); it != m_effects.end()) {
        return it->second.get();
    }
    // Not the mixer's own loader: it decodes the whole file whatever its length.
    std::unique_ptr<Sound> sound;
    if (const auto path = find(file, SoundFileLimit::Use::Effect)) {
        sound = decode(file, *path);
    }
    // A failure is remembered too: nothing is retried or logged twice until unloaded.
    return (m_effects[file] = std::move(sound)).get();
}

SdlAudioEngine::Track* SdlAudioEngine::track(const std::string& file) {
    if (!m_open) {
        return nullptr;
    }
    if (const auto it = m_tracks.find(file); it != m_tracks.end()) {
        return it->second.get();
    }
    std::unique_ptr<Track> t;
    if (const auto path = find(file, SoundFileLimit::Use::Music)) {
        Mix_Music* music = needsDecoder(file) ? nullptr : Mix_LoadMUS(path->c_str());
        if (music) {
            t = std::make_unique<Track>();
            t->music = music;
        } else if (auto sound = decode(file, *path)) {
            t = std::make_unique<Track>();
            t->sound = std::move(sound);
        }
    }
    return (m_tracks[file] = std::move(t)).get();
}

int SdlAudioEngine::musicVolume() const {
    return int(std::lround(m_musicVolume * kHeadroom * MIX_MAX_VOLUME));
}

// --- channel ramps ---

void SdlAudioEngine::setTarget(int channel, float target) {
    Voice& v = m_voices[std::size_t(channel)];
    v.request.store(packRequest(++v.sequence, target), std::memory_order_release);
}

bool SdlAudioEngine::reached(int channel) const {
    const Voice& v = m_voices[std::size_t(channel)];
    return v.reached.load(std::memory_order_acquire) == v.sequence;
}

bool SdlAudioEngine::startVoice(int channel, Mix_Chunk* chunk, bool loop, float gain) {
    // Starting over a playing channel would drop the ramp registered below with it.
    if (Mix_Playing(channel)) {
        Mix_HaltChannel(channel);
    }
    Voice& v = m_voices[std::size_t(channel)];
    // The channel is not playing, so the mixer's thread does not touch its voice; the
    // mixer's lock taken below publishes these writes to it.
    v.gain = gain;
    v.stopping = false;
    setTarget(channel, gain);
    Mix_UnregisterAllEffects(channel);
    if (Mix_RegisterEffect(channel, &SdlAudioEngine::rampChannel, nullptr, &v) == 0) {
        return false;
    }
    // The mixer drops a channel's effects when it stops, so each start registers anew.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        Mix_UnregisterAllEffects(channel);
        return false;
    }
    return true;
}

void SdlAudioEngine::beginStop(int channel) {
    if (channel > 0) {
        m_channelIds[std::size_t(channel)] = 0;
    }
    if (!Mix_Playing(channel)) {
        return;
    }
    // A paused channel is silent already.
    if (Mix_Paused(channel)) {
        Mix_HaltChannel(channel);
        return;
    }
    m_voices[std::size_t(channel)].stopping = true;
    setTarget(channel, 0.f);
    Mix_ExpireChannel(channel, int(kFadeSeconds * 1000) + kStopBackstopMs);
}

void SdlAudioEngine::reap() {
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        Voice& v = m_voices[ch];
        if (v.stopping && (!Mix_Playing(int(ch)) || reached(int(ch)))) {
            Mix_HaltChannel(int(ch));
            v.stopping = false;
        }
    }
}

void SdlAudioEngine::fadeAndWait(const std::vector<int>& channels) {
    if (channels.empty()) {
        return;
    }
    for (const int ch : channels) {
        setTarget(ch, 0.f);
    }
    // The fade runs in the next few audio buffers; a stalled device does not hold us long.
    const Uint32 limit = Uint32(int(kFadeSeconds * 1000) + 4 * m_bufferMs + 20);
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < limit) {
        const bool silent = std::all_of(channels.begin(), channels.end(),
                                        [this](int ch) { return reached(ch) || !Mix_Playing(ch); });
        if (silent) {
            break;
        }
        SDL_Delay(1);
    }
}

void SdlAudioEngine::pauseChannels(const std::vector<int>& channels) {
    std::vector<int> audible;
    for (const int ch : channels) {
        if (Mix_Playing(ch) && !Mix_Paused(ch) && !m_voices[std::size_t(ch)].stopping) {
            audible.push_back(ch);
        }
    }
    fadeAndWait(audible);
    for (const int ch : audible) {
        Mix_Pause(ch);
    }
}

void SdlAudioEngine::resumeChannel(int channel, float volume) {
    if (!Mix_Paused(channel) || m_voices[std::size_t(channel)].stopping) {
        return;
    }
    setTarget(channel, volume);
    Mix_Resume(channel);
}

// --- music ---

void SdlAudioEngine::preloadBackgroundMusic(const std::string& file) {
    track(file);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // A new request replaces the music even when its file is missing: silence, not the
    // old tune, as the recording engine does.
    stopBackgroundMusic();
    Track* t = track(file);
    m_track = t;
    if (!t) {
        return;
    }
    m_musicLoop = loop;
    if (t->music) {
        Mix_VolumeMusic(musicVolume());
        if (Mix_PlayMusic(t->music, loop ? -1 : 0) < 0) {
            warnOnce(file, "audio: cannot play \"" + file + "\": " + Mix_GetError());
        }
    } else {
        startVoice(kMusicChannel, t->sound->chunk, loop, m_musicVolume);
    }
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!m_open) {
        return;
    }
    m_musicFadedOut = false;
    m_musicPausedHard = false;
    Mix_HaltMusic();
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (!m_track->music) {
        pauseChannels({kMusicChannel});
        return;
    }
    if (!Mix_PlayingMusic() || Mix_PausedMusic() || m_musicFadedOut) {
        return;
    }
    // Fading out ends the stream, so the place to come back to is kept: where the fade
    // will have got to, past the end wrapping round when the tune loops.
    double at = Mix_GetMusicPosition(m_track->music);
    if (at < 0.0) {
        // A stream that cannot tell its place is paused where it is.
        Mix_PauseMusic();
        m_musicPausedHard = true;
        return;
    }
    at += kMusicFadeOutMs / 1000.0;
    if (const double length = Mix_MusicDuration(m_track->music); length > 0.0 && at >= length) {
        at = m_musicLoop ? std::fmod(at, length) : length;
    }
    m_musicResumeAt = at;
    m_musicFadedOut = true;
    Mix_FadeOutMusic(kMusicFadeOutMs);
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (!m_track->music) {
        resumeChannel(kMusicChannel, m_musicVolume);
        return;
    }
    if (m_musicPausedHard) {
        m_musicPausedHard = false;
        Mix_ResumeMusic();
        return;
    }
    if (!m_musicFadedOut) {
        return;
    }
    m_musicFadedOut = false;
    // Starting while the old fade runs would wait for it; cut what is left of it (it is
    // nearly silent by then).
    if (Mix_PlayingMusic()) {
        Mix_HaltMusic();
    }
    Mix_VolumeMusic(musicVolume());
    if (Mix_FadeInMusicPos(m_track->music, m_musicLoop ? -1 : 0, kMusicFadeInMs, m_musicResumeAt) <
        0) {
        Mix_FadeInMusic(m_track->music, m_musicLoop ? -1 : 0, kMusicFadeInMs);
    }
}

void SdlAudioEngine::rewindBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (m_track->music) {
        if (m_musicFadedOut) {
            m_musicResumeAt = 0.0;
        } else {
            Mix_RewindMusic();
        }
        return;
    }
    // A channel has no rewind: start the chunk again, keeping a pause in place.
    if (Mix_Playing(kMusicChannel)) {
        const bool paused = Mix_Paused(kMusicChannel);
        startVoice(kMusicChannel, m_track->sound->chunk, m_musicLoop, paused ? 0.f : m_musicVolume);
        if (paused) {
            Mix_Pause(kMusicChannel);
        }
    }
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    if (!m_track) {
        return false;
    }
    if (m_track->music) {
        return Mix_PlayingMusic() && !Mix_PausedMusic() && !m_musicFadedOut;
    }
    return Mix_Playing(kMusicChannel) && !Mix_Paused(kMusicChannel);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    if (!m_open) {
        return;
    }
    Mix_VolumeMusic(musicVolume());
    if (isMusicChannelTrack() && Mix_Playing(kMusicChannel) && !Mix_Paused(kMusicChannel)) {
        setTarget(kMusicChannel, m_musicVolume);
    }
}

// --- effects ---

bool SdlAudioEngine::growChannels() {
    const int now = int(m_channelIds.size());
    if (now >= kMaxChannels) {
        return false;
    }
    const int more = std::min(kMaxChannels, now * 2);
    Mix_AllocateChannels(more);
    m_channelIds.resize(std::size_t(more), 0);
    return true;
}

int SdlAudioEngine::freeChannel() {
    reap();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
            if (!Mix_Playing(int(ch))) {
                return int(ch);
            }
        }
        if (!growChannels()) {
            break;
        }
    }
    return -1;
}

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    Sound* sound = effectSound(file);
    if (!sound) {
        return 0;
    }
    const int ch = freeChannel();
    if (ch < 0 || !startVoice(ch, sound->chunk, loop, m_effectsVolume)) {
        warnOnce("", "audio: no free channel for \"" + file + "\"");
        return 0;
    }
    const unsigned id = m_nextId++;
    m_channelIds[std::size_t(ch)] = id;
    return id;
}

int SdlAudioEngine::channelOf(unsigned id) const {
    if (id == 0 || !m_open) {
        return -1;
    }
    // A channel that finished and was reused carries the newer id, so an old id finds
    // nothing and cannot stop someone else's sound.
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        if (m_channelIds[ch] == id) {
            // An effect that ran out leaves its id behind, so the mixer is asked too. A paused one
            // still counts as playing, which lets resumeEffect find it.
            return Mix_Playing(int(ch)) ? int(ch) : -1;
        }
    }
    return -1;
}

void SdlAudioEngine::pauseEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        pauseChannels({ch});
    }
}

void SdlAudioEngine::resumeEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        resumeChannel(ch, m_effectsVolume);
    }
}

void SdlAudioEngine::stopEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        beginStop(ch);
    }
    reap();
}

// Channel -1 would include the music's channel, so effects go one channel at a time.
void SdlAudioEngine::pauseAllEffects() {
    std::vector<int> channels;
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        channels.push_back(int(ch));
    }
    pauseChannels(channels);
}

void SdlAudioEngine::resumeAllEffects() {
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        resumeChannel(int(ch), m_effectsVolume);
    }
}

void SdlAudioEngine::stopAllEffects() {
    reap();
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        beginStop(int(ch));
    }
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    // Paused channels stay silent until resumed (at the volume of that moment).
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        if (Mix_Playing(int(ch)) && !Mix_Paused(int(ch)) && !m_voices[ch].stopping) {
            setTarget(int(ch), m_effectsVolume);
        }
    }
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    effectSound(file);
}

void SdlAudioEngine::unloadEffect(const std::string& file) {
    const auto it = m_effects.find(file);
    if (it == m_effects.end()) {
        return;
    }
    if (const Sound* sound = it->second.get()) {
        // Its samples go with it: the channels playing it fade out and are halted first.
        std::vector<int> using_;
        for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
            if (Mix_Playing(int(ch)) && Mix_GetChunk(int(ch)) == sound->chunk) {
                using_.push_back(int(ch));
            }
        }
        fadeAndWait(using_);
        for (const int ch : using_) {
            Mix_HaltChannel(ch);
            m_channelIds[std::size_t(ch)] = 0;
            m_voices[std::size_t(ch)].stopping = false;
        }
    }
    m_effects.erase(it);
    // A file that failed may be fixed by the time it is asked for again.
    m_warned.erase(file);
}

bool SdlAudioEngine::isEffectPlaying(unsigned id) const {
    const int ch = channelOf(id);
    return ch >= 0 && !Mix_Paused(ch);
}

// An effect that has finished is neither playing nor paused, so both queries are false for it.
bool SdlAudioEngine::isEffectPaused(unsigned id) const {
    const int ch = channelOf(id);
    return ch >= 0 && Mix_Paused(ch);
}

// Loads the effect if it is not cached yet, then works the length out from its PCM size. At 4
// bytes per frame and 44100 frames per second, 176400 bytes last 1 second.
std::optional<double> SdlAudioEngine::effectSeconds(const std::string& file) {
    const Sound* sound = effectSound(file);
    if (!sound) {
        return std::nullopt;
    }
    const double frameBytes = double(m_format.bytesPerFrame());
    return double(sound->chunk->alen) / frameBytes / double(m_format.rate);
}

} // namespace engine
