#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How much a log line matters. Debug lines are the game's and the engine's running
// commentary; warnings ("warning: ...") and errors ("error: ...") are what a player
// running the window should see.
enum class LogLevel { Debug, Warning, Error };

// "debug", "warning" or "error"; empty for anything else.
std::optional<LogLevel> parseLogLevel(std::string_view name);

// The engine's diagnostic log. Every line goes to each sink, whatever its level, in the
// order they were added; with no sink, lines at or above stderrLevel() (by default
// warnings and errors) go to standard error.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);

    // A debug line.
    void write(const std::string& line) { write(LogLevel::Debug, line); }
    void write(LogLevel level, const std::string& line);

    void setStderrLevel(LogLevel level) { m_stderrLevel = level; }
    LogLevel stderrLevel() const { return m_stderrLevel; }

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> m_sinks;
    int m_nextId = 1;
    LogLevel m_stderrLevel = LogLevel::Warning;
};

// printf-style debug line into the current engine's log. With no engine, only warnings and
// errors reach standard error.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, marked as a warning: "warning: <text>".
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, marked as an error: "error: <text>".
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
