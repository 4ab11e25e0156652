/*
 * Forwards each sound request to the audio engine of the current engine. Music and effects have
 * separate calls and volumes, and single effects are addressed by the id that playEffect returns.
 * Nothing is stored here, so all playback state lives in the audio engine.
 */
#include "toolkit/QelSound.h"

#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"

namespace {
// Fetched anew on every call, so an engine must be current before any sound method is used.
engine::AudioEngine& audio() {
    return engine::Engine::current().audio();
}
} // namespace

unsigned QelSound::playEffect(const std::string& file, bool loop) {
    // Keep the returned id if the effect must later be paused, resumed or stopped on its own.
    return audio().playEffect(file, loop);
}
void QelSound::stopAllEffects() {
    audio().stopAllEffects();
}
void QelSound::pauseMusic() {
    audio().pauseBackgroundMusic();
}
void QelSound::resumeMusic() {
    audio().resumeBackgroundMusic();
}
void QelSound::applyEffectsVolume(float volume) {
    // Passed on without clamping to the 0.0..1.0 range.
    audio().setEffectsVolume(volume);
}

void QelSound::playMusic(const std::string& file, bool loop) {
    audio().playBackgroundMusic(file, loop);
}
void QelSound::stopMusic() {
    audio().stopBackgroundMusic();
}
void QelSound::rewindMusic() {
    audio().rewindBackgroundMusic();
}
void QelSound::applyPreloadMusic(const std::string& file) {
    audio().preloadBackgroundMusic(file);
}
void QelSound::preloadEffect(const std::string& file) {
    audio().preloadEffect(file);
}
void QelSound::unloadEffect(const std::string& file) {
    audio().unloadEffect(file);
}
void QelSound::pauseEffect(unsigned id) {
    audio().pauseEffect(id);
}
void QelSound::resumeEffect(unsigned id) {
    audio().resumeEffect(id);
}
void QelSound::stopEffect(unsigned id) {
    audio().stopEffect(id);
}
void QelSound::pauseAllEffects() {
    audio().pauseAllEffects();
}
void QelSound::resumeAllEffects() {
    audio().resumeAllEffects();
}
void QelSound::applyMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}
float QelSound::fetchMusicVolume() {
    return audio().backgroundMusicVolume();
}
float QelSound::fetchEffectsVolume() {
    return audio().effectsVolume();
}
bool QelSound::checkMusicPlaying() {
    return audio().isBackgroundMusicPlaying();
}
bool QelSound::checkPlayMusic() {
    // Makes the same query as checkMusicPlaying, so a change to one needs a matching look at the
    // other.
    return audio().isBackgroundMusicPlaying();
}
