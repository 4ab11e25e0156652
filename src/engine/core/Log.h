#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine's diagnostic log. Every line goes to each sink in the order they were added;
// with no sink, lines go to standard error.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Returns an id for removeSink.
    int addSink(Sink sink);
    void removeSink(int id);

    void write(const std::string& line);

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> m_sinks;
    int m_nextId = 1;
};

// printf-style line into the current engine's log (standard error when no engine exists).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, marked as a warning: "warning: <text>".
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
