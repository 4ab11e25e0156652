#pragma once

#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsStore.h"

#include <string>

namespace engine {

class Journal;
class Log;

// The settings store kept in one file (see SettingsFile for its form), typically
// "$XDG_DATA_HOME/salon/settings.json". The file is read on first use; a missing file is
// an empty store, and a file that cannot be read in full gives defaults for whatever was
// unreadable and exactly one warning. Such a file is first kept as "settings.json.bad"
// (replacing an older one), so the next flush cannot lose what it held. `flush` writes a
// temporary file in the same folder, syncs it and renames it over the old one, so a crash
// leaves either the old file or the new one, never half of one; the temporary files that
// killed flushes leave (".settings.json.XXXXXX" in the same folder, regular files only,
// never through a link) are removed on first use. Missing folders are created on the
// first flush.
//
// Every set writes a `store` event (key, type, value) to the journal and every flush a
// `flush` event. `journal` and `log` may be null: the current engine's are used then
// (none while no engine exists). Rendering thread only.
class FileSettingsStore final : public SettingsStore {
public:
    explicit FileSettingsStore(std::string path, Journal* journal = nullptr, Log* log = nullptr);

    bool getBool(const std::string& key, bool fallback = false) const override;
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0.f) const override;
    double getDouble(const std::string& key, double fallback = 0.0) const override;
    std::string getString(const std::string& key, const std::string& fallback = {}) const override;

    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setDouble(const std::string& key, double value) override;
    void setString(const std::string& key, const std::string& value) override;

    // Logs a warning when the file cannot be written; the previous file is then untouched.
    void flush() override;
    // The same as flush, reporting whether the file was written.
    bool save();

    const std::string& path() const { return m_path; }

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const;
    void set(const std::string& key, SettingsFile::Value value);
    void ensureLoaded() const;
    // Writes `text` to `path` through a temporary file in the same folder and a rename.
    static bool writeFile(const std::string& path, const std::string& text, std::string& error);
    void removeStaleTemporaries() const;
    // Links (or copies `text` to) the unreadable file as "<path>.bad"; says how it went.
    std::string keepAside(const std::string* text) const;
    void warn(const std::string& text) const;
    Journal* journal() const;

    std::string m_path;
    Journal* m_journal;
    Log* m_log;
    // Loaded lazily so the warning about a damaged file reaches the engine's log.
    mutable bool m_loaded = false;
    mutable SettingsFile::Values m_values;
};

} // namespace engine
