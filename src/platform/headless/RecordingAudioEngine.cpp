/*
 * Imitates playback by arithmetic on a clock: starting a sound stores the moment it will end, and
 * whether it still sounds is found by comparing that moment with now(). A request by file name
 * goes through find, which resolves or refuses it, and then lengthOf, which supplies and caches
 * the duration. Music is a single voice with its own state, while effects are voices in a map
 * keyed by id. No timer fires when a sound runs out, so an expired voice stays stored, and code
 * that acts on it has to test ended() or call prune() first.
 */
#include "platform/headless/RecordingAudioEngine.h"

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "platform/ffmpeg/SoundDuration.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clampVolume(float v) {
    // NaN is tested first because std::clamp works by comparisons, which are false for NaN, and
    // would hand it back unchanged.
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

// Volumes are floats; three decimals keep "0.2" from reading 0.20000000298023224.
double journalValue(float v) {
    // 0.2f widens to about 0.200000003; times 1000 it rounds to 200, and 200 / 1000 is the double
    // nearest to 0.2.
    return std::round(double(v) * 1000.0) / 1000.0;
}

} // namespace

RecordingAudioEngine::RecordingAudioEngine(Hooks hooks, Journal* journal)
    : m_hooks(std::move(hooks)), m_journal(journal) {}

// Voices already started keep the end computed from the old lookup; later plays and preloads use
// the new one.
void RecordingAudioEngine::setResolver(std::function<std::string(const std::string&)> resolve) {
    m_hooks.resolve = std::move(resolve);
    // Durations and warnings were tied to the old lookup.
    m_lengths.clear();
    m_warned.clear();
}

double RecordingAudioEngine::now() const {
    if (m_hooks.clock) {
        return m_hooks.clock();
    }
    return m_journal ? m_journal->time() : 0.0;
}

bool RecordingAudioEngine::ended(const Voice& v) const {
    // The clock runs on past the end of a paused voice, so paused has to rule out ending. A voice
    // has ended at exactly now() == end, so one of zero length is over at once.
    return !v.loop && !v.paused && now() >= v.end;
}

void RecordingAudioEngine::pause(Voice& v) const {
    if (!v.paused) {
        // With end 5 and now 3, left becomes 2; a resume at 10 then sets end to 12. A looping
        // voice may already be past its end, hence the floor at 0.
        v.left = std::max(0.0, v.end - now());
        v.paused = true;
    }
}

void RecordingAudioEngine::resume(Voice& v) const {
    // Without this check, resuming a running voice would rebuild its end from an old left, 0 if it
    // was never paused, and finish it at once.
    if (v.paused) {
        v.end = now() + v.left;
        v.paused = false;
    }
}

void RecordingAudioEngine::warnOnce(const std::string& file, const std::string& line) {
    // The insertion is also the test: second is false when this name has warned before, whatever
    // the reason was then.
    if (!m_warned.insert(file).second) {
        return;
    }
    if (m_hooks.warn) {
        m_hooks.warn("warning: " + line);
    } else {
        logWarning("%s", line.c_str());
    }
}

std::optional<std::string> RecordingAudioEngine::find(const std::string& file,
                                                      SoundFileLimit::Use use) {
    if (!m_hooks.resolve) {
        // An empty path still counts as found, unlike nullopt: the sound starts, and lengthOf has
        // no file to probe.
        return std::string();
    }
    std::string path = m_hooks.resolve(file);
    // Refused as the desktop refuses it, so a run shows the same silence.
    if (const auto line = SoundFileLimit::unplayable(file, path, use)) {
        warnOnce(file, *line);
        return std::nullopt;
    }
    return path;
}

// The cache key is the name the game uses, not the path. The fallback length is cached too, so an
// unreadable file is not probed again on every play.
double RecordingAudioEngine::lengthOf(const std::string& file, const std::string& path) {
    if (const auto it = m_lengths.find(file); it != m_lengths.end()) {
        return it->second;
    }
    std::optional<double> seconds;
    if (m_hooks.duration) {
        seconds = m_hooks.duration(path);
    }
    if (!seconds && !path.empty()) {
        seconds = SoundDuration::probe(path);
    }
    // A negative or NaN duration fails the comparison and is replaced like an absent one; zero is
    // accepted.
    const double length = seconds && *seconds >= 0.0 ? *seconds : kUnknownDuration;
    m_lengths[file] = length;
    return length;
}

// Pausing must come after this: ended() is false for a paused voice, so pausing an expired one
// would bring it back as active. It also keeps finished sounds from piling up in the map.
void RecordingAudioEngine::prune() {
    std::erase_if(m_effects, [this](const auto& e) { return ended(e.second); });
}

void RecordingAudioEngine::journalMusic(const char* op) {
    if (m_journal) {
        m_journal->write("music", {{"op", op}});
    }
}

// --- music ---

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (const auto path = find(file, SoundFileLimit::Use::Music)) {
        lengthOf(file, *path);
    }
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (m_journal) {
        m_journal->write("music", {{"op", "play"}, {"file", file}, {"loop", loop}});
    }
    // Set before the lookup, so a refused request still replaces the previous file name and loop
    // flag.
    m_music.voice = Voice{file, loop, false, 0.0, 0.0};
    const auto path = find(file, SoundFileLimit::Use::Music);
    if (!path) {
        m_music.state = MusicState::Stopped;
        return;
    }
    // Kept outside the voice because a rewind needs the full length after end and left have
    // changed.
    m_music.length = lengthOf(file, *path);
    m_music.voice.end = now() + m_music.length;
    m_music.state = MusicState::Playing;
}

void RecordingAudioEngine::stopBackgroundMusic() {
    journalMusic("stop");
    m_music.state = MusicState::Stopped;
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    journalMusic("pause");
    // Music that runs out keeps the state Playing, so the state alone is not enough: without
    // ended(), finished music would turn into paused music.
    if (m_music.state == MusicState::Playing && !ended(m_music.voice)) {
        pause(m_music.voice);
        m_music.state = MusicState::Paused;
    }
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    journalMusic("resume");
    if (m_music.state == MusicState::Paused) {
        resume(m_music.voice);
        m_music.state = MusicState::Playing;
    }
}

void RecordingAudioEngine::rewindBackgroundMusic() {
    journalMusic("rewind");
    // Music that has run out stays ended, as on the mixer.
    if (m_music.state == MusicState::Playing && !ended(m_music.voice)) {
        m_music.voice.end = now() + m_music.length;
    } else if (m_music.state == MusicState::Paused) {
        // Only left counts during a pause; the later resume builds end from it, so the music then
        // starts over.
        m_music.voice.left = m_music.length;
    }
}

bool RecordingAudioEngine::isBackgroundMusicPlaying() const {
    return m_music.state == MusicState::Playing && !ended(m_music.voice);
}

bool RecordingAudioEngine::isMusicPaused() const {
    return m_music.state == MusicState::Paused;
}

bool RecordingAudioEngine::isMusicStopped() const {
    return m_music.state == MusicState::Stopped ||
           (m_music.state == MusicState::Playing && ended(m_music.voice));
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    if (m_journal) {
        m_journal->write("music", {{"op", "volume"}, {"value", journalValue(m_musicVolume)}});
    }
}

// --- effects ---

unsigned RecordingAudioEngine::playEffect(const std::string& file, bool loop) {
    prune();
    const auto path = find(file, SoundFileLimit::Use::Effect);
    // 0 stands for "nothing started"; m_nextId begins at 1 to leave it free.
    unsigned id = 0;
    if (path) {
        id = m_nextId++;
        m_effects[id] = Voice{file, loop, false, now() + lengthOf(file, *path), 0.0};
        ++m_plays[file];
        m_history.push_back(file);
        // Each start adds one entry, so dropping one is enough to hold the limit. m_plays is not
        // trimmed and can count starts that have left the history.
        if (m_history.size() > kHistoryLimit) {
            m_history.pop_front();
        }
    }
    if (m_journal) {
        m_journal->write("effect", {{"file", file}, {"loop", loop}, {"id", id}});
    }
    return id;
}

void RecordingAudioEngine::pauseEffect(unsigned id) {
    prune();
    if (const auto it = m_effects.find(id); it != m_effects.end()) {
        pause(it->second);
    }
}

void RecordingAudioEngine::resumeEffect(unsigned id) {
    prune();
    if (const auto it = m_effects.find(id); it != m_effects.end()) {
        resume(it->second);
    }
}

void RecordingAudioEngine::stopEffect(unsigned id) {
    m_effects.erase(id);
    // Every call, also for an effect that has already ended: what the game asked is what a
    // reader of the journal checks (a loop stopped on leaving a screen).
    if (m_journal) {
        m_journal->write("effect-stop", {{"id", id}});
    }
}

void RecordingAudioEngine::pauseAllEffects() {
    prune();
    for (auto& [id, v] : m_effects) {
        pause(v);
    }
    if (m_journal) {
        m_journal->write("effect-pause-all");
    }
}

void RecordingAudioEngine::resumeAllEffects() {
    prune();
    for (auto& [id, v] : m_effects) {
        resume(v);
    }
    if (m_journal) {
        m_journal->write("effect-resume-all");
    }
}

void RecordingAudioEngine::stopAllEffects() {
    m_effects.clear();
    if (m_journal) {
        m_journal->write("effect-stop-all");
    }
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    if (m_journal) {
        m_journal->write("effects-volume", {{"value", journalValue(m_effectsVolume)}});
    }
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    if (const auto path = find(file, SoundFileLimit::Use::Effect)) {
        lengthOf(file, *path);
    }
}

void RecordingAudioEngine::unloadEffect(const std::string& file) {
    // Only the cached duration goes; voices already running keep their end.
    m_lengths.erase(file);
}

// --- queries ---

std::vector<RecordingAudioEngine::Effect> RecordingAudioEngine::activeEffects() const {
    std::vector<Effect> out;
    // A const method cannot prune, so expired voices are skipped instead. The map iterates by id,
    // and ids are handed out in rising order, which gives the start order.
    for (const auto& [id, v] : m_effects) {
        if (!ended(v)) {
            out.push_back({id, v.file, v.loop, v.paused});
        }
    }
    return out;
}

bool RecordingAudioEngine::isEffectPlaying(const std::string& file) const {
    return std::ranges::any_of(m_effects, [&](const auto& e) {
        return e.second.file == file && !e.second.paused && !ended(e.second);
    });
}

bool RecordingAudioEngine::isEffectLooping(const std::string& file) const {
    return std::ranges::any_of(m_effects, [&](const auto& e) {
        // No ended() test is needed, since a looping voice does not run out.
        return e.second.file == file && e.second.loop && !e.second.paused;
    });
}

bool RecordingAudioEngine::isEffectPaused(const std::string& file) const {
    return std::ranges::any_of(
        m_effects, [&](const auto& e) { return e.second.file == file && e.second.paused; });
}

bool RecordingAudioEngine::isEffectActive(unsigned id) const {
    const auto it = m_effects.find(id);
    return it != m_effects.end() && !ended(it->second);
}

int RecordingAudioEngine::effectPlays(const std::string& file) const {
    const auto it = m_plays.find(file);
    return it == m_plays.end() ? 0 : it->second;
}

void RecordingAudioEngine::clearHistory() {
    // Running effects and the id counter are left alone, so ids handed out earlier still work.
    m_history.clear();
    m_plays.clear();
}

} // namespace engine
