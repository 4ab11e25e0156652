#include "app/AppDelegate.h"

#include "app/SplashActivity.h"
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/settings/SettingsStore.h"

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Engine& eng = engine::Engine::current();
    engine::Director& director = eng.director();
    director.attachView();

    // The design size is the window's own pixel size, so every screen lays itself out by
    // the ratio rule; only the 1536 by 2048 tablet is drawn at half size and scaled up.
    const engine::Size frame = director.getFrameSize();
    director.setDesignResolutionSize(frame.width, frame.height, engine::ResolutionPolicy::ShowAll);
    if (frame.width == 1536.f && frame.height == 2048.f) {
        director.setDesignResolutionSize(768.f, 1024.f, engine::ResolutionPolicy::ShowAll);
    }

    // A screen fit applies to one run only: start every launch unscaled.
    engine::SettingsStore& settings = eng.settings();
    settings.setFloat("Scale_Ratio", 1.0f);
    settings.flush();
    settings.setBool("Ad_Gravity_Bottom", true);
    settings.flush();

    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(SplashActivity::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::AudioEngine& audio = engine::Engine::current().audio();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Engine& eng = engine::Engine::current();
    engine::Director& director = eng.director();
    director.stopAnimation();
    director.resume();
    director.startAnimation();

    // With sound off the toggle left the music paused and the effects at volume 0; keep it so.
    if (music) {
        engine::AudioEngine& audio = eng.audio();
        audio.resumeBackgroundMusic();
        audio.resumeAllEffects();
        audio.setEffectsVolume(1.0f);
    }
}
