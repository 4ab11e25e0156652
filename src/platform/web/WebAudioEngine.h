#pragma once

#include "engine/audio/AudioEngine.h"

#include <functional>
#include <set>
#include <string>

namespace engine::web {

// Sound in a browser page, on Web Audio: the browser decodes the files itself (mp3 and m4a
// alike, decodeAudioData), so nothing is decoded here.
//
// Effects are decoded once per file into buffers and played as buffer sources through one
// gain each; a paused effect remembers where it was. The music is streamed: an audio
// element plays the file from the page's file system, decoding as it goes.
//
// Browsers hold sound back until the player's first gesture. What the game starts before
// it is kept: the audio context resumes and the music starts at the first touch (the
// splash's Play tap), from a listener on the page and from `userGesture`.
//
// A file the resolver cannot find is silent and logged once per name, as on the desktop.
class WebAudioEngine final : public AudioEngine {
public:
    WebAudioEngine();

    // Full path of a file the game names, or "" when there is none.
    void setResolver(std::function<std::string(const std::string&)> resolve) {
        m_resolve = std::move(resolve);
    }
    // A touch or key of the player's: sound held back by the browser may start now.
    void userGesture();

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

private:
    // The file's path, or empty (warned once) when there is none.
    std::string find(const std::string& file);

    std::function<std::string(const std::string&)> m_resolve;
    std::set<std::string> m_warned;
    unsigned m_nextId = 1;
    bool m_musicPaused = false;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

} // namespace engine::web
