#pragma once

#include <string>

namespace engine {

// Background music and sound effects. Files are named as the game names them and found
// through the engine's asset paths. A missing file is silent (and logged once).
// Volumes are 0.0 to 1.0. Effect ids are never 0; 0 means "nothing started".
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual unsigned playEffect(const std::string& file, bool loop) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
};

} // namespace engine
