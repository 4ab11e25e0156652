#pragma once

#include <string>

namespace engine {

// The user-default store: typed values under string keys. A read of a missing key (or of
// a key stored with another type) returns the given default. Writes are kept in memory
// until `flush` makes them durable.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool getBool(const std::string& key, bool fallback = false) const = 0;
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0.f) const = 0;
    virtual double getDouble(const std::string& key, double fallback = 0.0) const = 0;
    virtual std::string getString(const std::string& key,
                                  const std::string& fallback = {}) const = 0;

    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setDouble(const std::string& key, double value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    virtual void flush() = 0;
};

} // namespace engine
