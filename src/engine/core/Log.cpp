/*
 * Formats printf-style messages into one string and hands it to the current engine's Log, which
 * passes it to its sinks. Without an engine or without sinks the line goes to standard error, so
 * messages from startup and teardown still appear.
 */
#include "engine/core/Log.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

int Log::addSink(Sink sink) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer sink.
    const int id = m_nextId++;
    m_sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    std::erase_if(m_sinks, [id](const Entry& e) { return e.id == id; });
}

void Log::write(const std::string& line) {
    if (m_sinks.empty()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    // A sink may add or remove sinks; work on a copy.
    const auto sinks = m_sinks;
    for (const Entry& e : sinks) {
        e.sink(line);
    }
}

namespace {

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // Measuring consumes an argument list, so the first pass uses a copy and leaves the original
    // for the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) {
        return {};
    }
    std::string out(static_cast<std::size_t>(n), '\0');
    // The extra byte is the terminator: "%d" with 42 measures 2, and vsnprintf needs room for 3.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

void emit(const std::string& line) {
    if (Engine::hasCurrent()) {
        Engine::current().log().write(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = "warning: " + format(fmt, args);
    va_end(args);
    emit(line);
}

} // namespace engine
