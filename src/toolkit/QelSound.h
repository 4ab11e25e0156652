#pragma once

#include <string>

// The engine's audio player, one call each. Missing files are silent. Volumes 0.0..1.0.
class QelSound {
public:
    // Once, or looping when `loop`; returns the effect's id (never 0 for a started effect).
    static unsigned playEffect(const std::string& file, bool loop = false);
    static void stopAllEffects();
    static void pauseMusic();
    static void resumeMusic();
    static void applyEffectsVolume(float volume);

    // Not looping unless asked.
    static void playMusic(const std::string& file, bool loop = false);
    static void stopMusic();
    static void rewindMusic();
    static void applyPreloadMusic(const std::string& file);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void applyMusicVolume(float volume);
    static float fetchMusicVolume();
    static float fetchEffectsVolume();
    // Whether the background music is playing now.
    static bool checkMusicPlaying();
    // Whether background music would be heard: the same as checkMusicPlaying here, since
    // the player starts music at once.
    static bool checkPlayMusic();
};
