/*
 * Plays the game's music and effects by passing resolved paths and numeric commands to JavaScript
 * functions that share one object, Module.salonAudio. The constructor creates that object, so it
 * has to run before any other call. An effect goes from `playEffect` to a cached decoding promise
 * and then to a buffer source, with its state kept under its id; the music is a single audio
 * element. The JavaScript side keeps what is wanted apart from what is sounding, which lets a
 * later gesture start sound the browser held back.
 */
#include "platform/web/WebAudioEngine.h"

#include "engine/core/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>

// The page's side: one object on Module holding the context, the decoded buffers by path,
// the playing effects by id and the music's element.
// clang-format off
EM_JS(void, salon_audio_init, (), {
    const a = Module.salonAudio = {
        ctx: null, buffers: new Map(), effects: new Map(), music: null, musicUrl: null,
        musicWanted: false, effectsVolume: 1, musicVolume: 1
    };
    const Ctx = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (Ctx) {
        try { a.ctx = new Ctx(); } catch (e) { console.warn("salon: no Web Audio: " + e); }
    }
    a.buffer = function(path) {
        // The promise is cached, not the finished buffer, so a second request made during decoding
        // shares the same work.
        let p = a.buffers.get(path);
        if (!p && a.ctx) {
            const bytes = FS.readFile(path);
            // decodeAudioData detaches the array buffer it is given, so it gets a copy holding
            // exactly the file's bytes.
            p = a.ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                         bytes.byteOffset + bytes.byteLength));
            p.catch(function(e) { console.warn("salon: cannot decode " + path + ": " + e); });
            a.buffers.set(path, p);
        }
        return p;
    };
    a.start = function(e) {
        if (!a.ctx || e.paused) return;
        e.promise.then(function(buffer) {
            // Decoding takes time, and the effect may have been stopped or paused meanwhile. The
            // source check covers a pause and resume during decoding, which leaves two starts
            // waiting: the second finds the source set and does nothing.
            if (e.stopped || e.paused || e.source) return;
            const src = a.ctx.createBufferSource();
            src.buffer = buffer;
            src.loop = e.loop;
            src.connect(e.gain);
            // A loop's offset counts all the time played, so it is folded into one pass: 7.5 s
            // into a 2 s loop restarts at 1.5 s. Setting startedAt back by that offset lets `halt`
            // find the new offset by one subtraction: started at 10 with offset 1.5 gives 8.5, and
            // halting at 11 gives 2.5.
            const offset = e.offset % buffer.duration;
            src.onended = function() {
                // `halt` clears e.source before stopping, so the end event of a paused source
                // fails this test and the effect stays in the map to be resumed.
                if (e.source === src && !e.loop) a.effects.delete(e.id);
            };
            src.start(0, offset);
            e.source = src;
            e.startedAt = a.ctx.currentTime - offset;
            e.duration = buffer.duration;
        }, function() { a.effects.delete(e.id); });
    };
    a.halt = function(e) {
        if (e.source) {
            const src = e.source;
            e.source = null;
            e.offset = a.ctx.currentTime - e.startedAt;
            try { src.stop(); } catch (x) {}
        }
    };
    a.playMusic = function() {
        if (!a.music || !a.musicWanted) return;
        const p = a.music.play();
        // A refusal before the first gesture is expected. musicWanted stays set, and `gesture`
        // tries again.
        if (p) p.catch(function() {});
    };
    a.gesture = function() {
        if (a.ctx && a.ctx.state === "suspended") a.ctx.resume();
        if (a.music && a.musicWanted && a.music.paused) a.playMusic();
    };
    // In the handler itself, where every browser allows sound to start.
    for (const type of ["pointerdown", "touchend", "keydown"]) {
        // Capturing listeners on the document run before the target's own, so a handler there
        // cannot keep the gesture from them.
        document.addEventListener(type, a.gesture, {capture: true});
    }
});

EM_JS(void, salon_audio_gesture, (), { Module.salonAudio.gesture(); });

// The effect enters the map before its buffer is ready, so pause, resume and stop reach it while
// it is still decoding.
EM_JS(void, salon_effect_play, (unsigned id, const char* path, int loop), {
    const a = Module.salonAudio;
    if (!a.ctx) return;
    const gain = a.ctx.createGain();
    gain.gain.value = a.effectsVolume;
    gain.connect(a.ctx.destination);
    const e = {id: id, promise: a.buffer(UTF8ToString(path)), loop: !!loop, gain: gain,
               offset: 0, paused: false, stopped: false, source: null};
    a.effects.set(id, e);
    a.start(e);
});

// Id 0 addresses every effect; an unknown or finished id gives an empty list and nothing happens.
// Op 0 pauses, 1 resumes and 2 stops for good.
EM_JS(void, salon_effect_command, (unsigned id, int op), {
    const a = Module.salonAudio;
    const each = id === 0 ? Array.from(a.effects.values())
                          : (a.effects.has(id) ? [a.effects.get(id)] : []);
    for (const e of each) {
        if (op === 0) { e.paused = true; a.halt(e); }
        else if (op === 1) { if (e.paused) { e.paused = false; a.start(e); } }
        else { e.stopped = true; a.halt(e); a.effects.delete(e.id); }
    }
});

EM_JS(void, salon_effects_volume, (float volume), {
    const a = Module.salonAudio;
    a.effectsVolume = volume;
    for (const e of a.effects.values()) e.gain.gain.value = volume;
});

EM_JS(void, salon_effect_preload, (const char* path), {
    Module.salonAudio.buffer(UTF8ToString(path));
});

EM_JS(void, salon_effect_unload, (const char* path), {
    Module.salonAudio.buffers.delete(UTF8ToString(path));
});

// The audio element cannot read the emscripten file system, so the file is wrapped in a blob with
// an object URL. The previous URL is revoked, since it would otherwise keep its blob in memory.
EM_JS(void, salon_music_play, (const char* path, int loop), {
    const a = Module.salonAudio;
    if (a.music) { a.music.pause(); a.music.removeAttribute("src"); }
    if (a.musicUrl) URL.revokeObjectURL(a.musicUrl);
    const file = UTF8ToString(path);
    const bytes = FS.readFile(file);
    a.musicUrl = URL.createObjectURL(new Blob([bytes], {type: file.endsWith(".m4a") ?
                                                        "audio/mp4" : "audio/mpeg"}));
    a.music = new Audio(a.musicUrl);
    a.music.loop = !!loop;
    a.music.volume = a.musicVolume;
    a.musicWanted = true;
    a.music.onended = function() { a.musicWanted = false; };
    a.playMusic();
});

// 0 stop, 1 pause, 2 resume, 3 rewind.
EM_JS(void, salon_music_command, (int op), {
    const a = Module.salonAudio;
    if (!a.music) return;
    if (op === 0) { a.musicWanted = false; a.music.pause(); a.music.currentTime = 0; }
    else if (op === 1) { a.musicWanted = false; a.music.pause(); }
    else if (op === 2) { a.musicWanted = true; a.playMusic(); }
    else { a.music.currentTime = 0; }
});

// Reports the wish, not the sound: music still waiting for a gesture counts as playing, and so can
// be paused.
EM_JS(int, salon_music_playing, (), {
    const a = Module.salonAudio;
    return a.music && a.musicWanted ? 1 : 0;
});

EM_JS(void, salon_music_volume, (float volume), {
    const a = Module.salonAudio;
    a.musicVolume = volume;
    if (a.music) a.music.volume = volume;
});
// clang-format on

namespace engine::web {

namespace {

// An audio element throws when its volume is set outside 0 to 1.
float clampVolume(float v) {
    return std::clamp(v, 0.f, 1.f);
}

} // namespace

WebAudioEngine::WebAudioEngine() {
    salon_audio_init();
}

void WebAudioEngine::userGesture() {
    salon_audio_gesture();
}

// Without a resolver the name itself is taken as the path.
std::string WebAudioEngine::find(const std::string& file) {
    std::string path = m_resolve ? m_resolve(file) : file;
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        return path;
    }
    if (m_warned.insert(file).second) {
        // Passed as an argument, so a percent sign in a file name is not read as a format.
        logWarning("%s", ("audio: no sound file \"" + file + "\"").c_str());
    }
    return {};
}

void WebAudioEngine::preloadBackgroundMusic(const std::string& file) {
    // Streamed: nothing to hold in memory, only the warning to give early.
    find(file);
}

void WebAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // A new request replaces the music even when its file is missing.
    stopBackgroundMusic();
    const std::string path = find(file);
    if (path.empty()) {
        return;
    }
    m_musicPaused = false;
    salon_music_play(path.c_str(), loop ? 1 : 0);
}

void WebAudioEngine::stopBackgroundMusic() {
    // Forgets an earlier pause, so a later resume does not restart music that was stopped.
    m_musicPaused = false;
    salon_music_command(0);
}

// A second pause finds nothing playing and leaves m_musicPaused set, so one resume still brings
// the music back.
void WebAudioEngine::pauseBackgroundMusic() {
    if (salon_music_playing()) {
        m_musicPaused = true;
        salon_music_command(1);
    }
}

void WebAudioEngine::resumeBackgroundMusic() {
    if (m_musicPaused) {
        m_musicPaused = false;
        salon_music_command(2);
    }
}

void WebAudioEngine::rewindBackgroundMusic() {
    salon_music_command(3);
}

bool WebAudioEngine::isBackgroundMusicPlaying() const {
    return salon_music_playing() != 0;
}

void WebAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    salon_music_volume(m_musicVolume);
}

unsigned WebAudioEngine::playEffect(const std::string& file, bool loop) {
    const std::string path = find(file);
    if (path.empty()) {
        return 0;
    }
    const unsigned id = m_nextId++;
    // After the largest unsigned value the counter wraps to 0, which means "no effect" to callers
    // and "all effects" to the commands, so it is skipped.
    if (m_nextId == 0) {
        m_nextId = 1;
    }
    salon_effect_play(id, path.c_str(), loop ? 1 : 0);
    return id;
}

void WebAudioEngine::pauseEffect(unsigned id) {
    // 0 is what `playEffect` returns for a missing file; passed on, it would pause every effect.
    if (id != 0) {
        salon_effect_command(id, 0);
    }
}

void WebAudioEngine::resumeEffect(unsigned id) {
    if (id != 0) {
        salon_effect_command(id, 1);
    }
}

void WebAudioEngine::stopEffect(unsigned id) {
    if (id != 0) {
        salon_effect_command(id, 2);
    }
}

void WebAudioEngine::pauseAllEffects() {
    salon_effect_command(0, 0);
}

void WebAudioEngine::resumeAllEffects() {
    salon_effect_command(0, 1);
}

void WebAudioEngine::stopAllEffects() {
    salon_effect_command(0, 2);
}

void WebAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    salon_effects_volume(m_effectsVolume);
}

void WebAudioEngine::preloadEffect(const std::string& file) {
    if (const std::string path = find(file); !path.empty()) {
        salon_effect_preload(path.c_str());
    }
}

// Resolves the name without `find`, so unloading a missing file logs no warning. Effects already
// started hold their own promise and play on.
void WebAudioEngine::unloadEffect(const std::string& file) {
    if (const std::string path = m_resolve ? m_resolve(file) : file; !path.empty()) {
        salon_effect_unload(path.c_str());
    }
}

} // namespace engine::web
