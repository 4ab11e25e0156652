/*
 * Implements the service interfaces with objects that need no device, disk or connection. Calls
 * that would have an outside effect do nothing and return at once, while state a caller can set
 * and read back, the volumes and the settings, is really kept in members. Other results are fixed
 * or simple: no music is playing, host calls answer false and effect ids count up.
 */
#pragma once

// Quiet stand-ins the engine uses for any service its platform does not provide:
// silent audio, settings kept in memory, no network, no host, no message box.

#include "engine/audio/AudioEngine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBox.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/SettingsStore.h"

#include <map>
#include <variant>

namespace engine {

class NullAudioEngine final : public AudioEngine {
public:
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void rewindBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    float backgroundMusicVolume() const override { return m_music; }
    void setBackgroundMusicVolume(float v) override { m_music = v; }
    // The first effect gets id 1, the second 2, and so on, so plays get different ids although
    // nothing sounds; 0 is not returned unless the counter wraps.
    unsigned playEffect(const std::string&, bool) override { return ++m_lastId; }
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    float effectsVolume() const override { return m_effects; }
    void setEffectsVolume(float v) override { m_effects = v; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}

private:
    float m_music = 1.f;
    float m_effects = 1.f;
    unsigned m_lastId = 0;
};

// Values live in the object alone and vanish with it, so flush() has nothing to write.
class MemorySettingsStore final : public SettingsStore {
public:
    bool getBool(const std::string& k, bool d) const override { return get<bool>(k, d); }
    int getInt(const std::string& k, int d) const override { return get<int>(k, d); }
    float getFloat(const std::string& k, float d) const override { return get<float>(k, d); }
    double getDouble(const std::string& k, double d) const override { return get<double>(k, d); }
    std::string getString(const std::string& k, const std::string& d) const override {
        return get<std::string>(k, d);
    }
    void setBool(const std::string& k, bool v) override { m_values[k] = v; }
    void setInt(const std::string& k, int v) override { m_values[k] = v; }
    void setFloat(const std::string& k, float v) override { m_values[k] = v; }
    void setDouble(const std::string& k, double v) override { m_values[k] = v; }
    void setString(const std::string& k, const std::string& v) override { m_values[k] = v; }
    void flush() override {}

private:
    using Value = std::variant<bool, int, float, double, std::string>;
    // A value comes back only through the type it was stored with: after setInt("k", 3),
    // getInt("k", 0) gives 3 but getFloat("k", 1.5f) gives 1.5, as get_if finds no float. A later
    // set with another type replaces both value and type.
    template <class T>
    T get(const std::string& k, const T& d) const {
        const auto it = m_values.find(k);
        if (it == m_values.end()) {
            return d;
        }
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : d;
    }
    std::map<std::string, Value> m_values;
};

// Requests go nowhere; their handlers never run.
class NullHttpClient final : public HttpClient {
public:
    // The Ref argument is not touched, so no reference is held that shutdown() would have to give
    // back.
    void get(const std::string&, const std::string&, Ref*, Handler) override {}
    void deliverResponses() override {}
    void shutdown() override {}
};

class NullHostBridge final : public HostBridge {
public:
    // Callers that test the result see false whatever they ask for.
    bool callStatic(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
};

class NullMessageBox final : public MessageBox {
public:
    void show(const std::string&, const std::string&) override {}
};

} // namespace engine
