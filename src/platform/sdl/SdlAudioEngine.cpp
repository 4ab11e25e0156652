#include "platform/sdl/SdlAudioEngine.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

// Decoded music (AAC) plays here; effects never take this channel.
constexpr int kMusicChannel = 0;
constexpr int kMaxChannels = 256;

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
    switch (format) {
    case AUDIO_U8:
        m_format.sample = FfmpegAudioDecoder::Sample::U8;
        break;
    case AUDIO_S32SYS:
        m_format.sample = FfmpegAudioDecoder::Sample::S32;
        break;
    case AUDIO_F32SYS:
        m_format.sample = FfmpegAudioDecoder::Sample::F32;
        break;
    default:
        // We ask for native 16-bit and SDL converts anything else the device wants.
        m_format.sample = FfmpegAudioDecoder::Sample::S16;
        break;
    }
    const int total = 1 + std::max(1, options.effectChannels);
    Mix_AllocateChannels(total);
    Mix_ReserveChannels(1);
    m_channelIds.assign(std::size_t(total), 0);
    m_open = true;
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!m_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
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

int SdlAudioEngine::mixVolume(float v) const {
    return int(std::lround(v * MIX_MAX_VOLUME));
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
        Mix_VolumeMusic(mixVolume(m_musicVolume));
        if (Mix_PlayMusic(t->music, loop ? -1 : 0) < 0) {
            warnOnce(file, "audio: cannot play \"" + file + "\": " + Mix_GetError());
        }
    } else {
        Mix_Volume(kMusicChannel, mixVolume(m_musicVolume));
        Mix_PlayChannel(kMusicChannel, t->sound->chunk, loop ? -1 : 0);
    }
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (!m_open) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(kMusicChannel);
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (m_track->music) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(kMusicChannel);
    }
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (m_track->music) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(kMusicChannel);
    }
}

void SdlAudioEngine::rewindBackgroundMusic() {
    if (!m_track) {
        return;
    }
    if (m_track->music) {
        Mix_RewindMusic();
        return;
    }
    // A channel has no rewind: start the chunk again, keeping a pause in place.
    if (Mix_Playing(kMusicChannel)) {
        const bool paused = Mix_Paused(kMusicChannel);
        Mix_PlayChannel(kMusicChannel, m_track->sound->chunk, m_musicLoop ? -1 : 0);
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
        return Mix_PlayingMusic() && !Mix_PausedMusic();
    }
    return Mix_Playing(kMusicChannel) && !Mix_Paused(kMusicChannel);
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    if (m_open) {
        Mix_VolumeMusic(mixVolume(m_musicVolume));
        Mix_Volume(kMusicChannel, mixVolume(m_musicVolume));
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
    for (int ch = now; ch < more; ++ch) {
        Mix_Volume(ch, mixVolume(m_effectsVolume));
    }
    return true;
}

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    Sound* sound = effectSound(file);
    if (!sound) {
        return 0;
    }
    int ch = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    if (ch < 0 && growChannels()) {
        ch = Mix_PlayChannel(-1, sound->chunk, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= int(m_channelIds.size())) {
        warnOnce("", "audio: no free channel for \"" + file + "\"");
        return 0;
    }
    Mix_Volume(ch, mixVolume(m_effectsVolume));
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
            return Mix_Playing(int(ch)) ? int(ch) : -1;
        }
    }
    return -1;
}

void SdlAudioEngine::pauseEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        Mix_Pause(ch);
    }
}

void SdlAudioEngine::resumeEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        Mix_Resume(ch);
    }
}

void SdlAudioEngine::stopEffect(unsigned id) {
    if (const int ch = channelOf(id); ch >= 0) {
        Mix_HaltChannel(ch);
        m_channelIds[std::size_t(ch)] = 0;
    }
}

// Channel -1 would include the music's channel, so effects go one channel at a time.
void SdlAudioEngine::pauseAllEffects() {
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        Mix_Pause(int(ch));
    }
}

void SdlAudioEngine::resumeAllEffects() {
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        Mix_Resume(int(ch));
    }
}

void SdlAudioEngine::stopAllEffects() {
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        Mix_HaltChannel(int(ch));
        m_channelIds[ch] = 0;
    }
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
        Mix_Volume(int(ch), mixVolume(m_effectsVolume));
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
        for (std::size_t ch = 1; ch < m_channelIds.size(); ++ch) {
            if (Mix_GetChunk(int(ch)) == sound->chunk) {
                Mix_HaltChannel(int(ch));
                m_channelIds[ch] = 0;
            }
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

bool SdlAudioEngine::isEffectPaused(unsigned id) const {
    const int ch = channelOf(id);
    return ch >= 0 && Mix_Paused(ch);
}

std::optional<double> SdlAudioEngine::effectSeconds(const std::string& file) {
    const Sound* sound = effectSound(file);
    if (!sound) {
        return std::nullopt;
    }
    const double frameBytes = double(m_format.bytesPerFrame());
    return double(sound->chunk->alen) / frameBytes / double(m_format.rate);
}

} // namespace engine
