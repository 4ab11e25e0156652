#pragma once

#include "engine/settings/FileSettingsStore.h"
#include "engine/settings/SettingsStore.h"

#include <string>

namespace engine::web {

// The settings of a browser page: the desktop's settings file, kept in the page's memory
// file system and copied into the browser's local storage (under one key) at each flush,
// so a reload finds it again. A store the browser refuses or that is full (private mode,
// quota) is reported once; the game goes on with its settings in memory.
class BrowserSettingsStore final : public SettingsStore {
public:
    static constexpr const char* kStorageKey = "salon-settings";

    // Restores the file from local storage first.
    explicit BrowserSettingsStore(std::string path = "/salon-data/settings.json");

    bool getBool(const std::string& key, bool fallback = false) const override {
        return m_file.getBool(key, fallback);
    }
    int getInt(const std::string& key, int fallback = 0) const override {
        return m_file.getInt(key, fallback);
    }
    float getFloat(const std::string& key, float fallback = 0.f) const override {
        return m_file.getFloat(key, fallback);
    }
    double getDouble(const std::string& key, double fallback = 0.0) const override {
        return m_file.getDouble(key, fallback);
    }
    std::string getString(const std::string& key, const std::string& fallback = {}) const override {
        return m_file.getString(key, fallback);
    }

    void setBool(const std::string& key, bool value) override { m_file.setBool(key, value); }
    void setInt(const std::string& key, int value) override { m_file.setInt(key, value); }
    void setFloat(const std::string& key, float value) override { m_file.setFloat(key, value); }
    void setDouble(const std::string& key, double value) override { m_file.setDouble(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        m_file.setString(key, value);
    }

    void flush() override;

private:
    FileSettingsStore m_file;
    bool m_warned = false;
};

} // namespace engine::web
