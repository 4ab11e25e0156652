/*
 * Turns printf-style messages into lines and routes them to the current engine's log, which passes
 * them to its sinks or, without any, to standard error. The three public functions differ only in
 * level and prefix and share emit, which calls format and picks the destination. Levels filter
 * only what goes to standard error.
 */
#include "engine/core/Log.h"

#include "engine/core/EngineContext.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

int Log::addSink(Sink sink) {
    const int id = m_nextId++;
    m_sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    // Ids are not reused, so an id already removed matches nothing.
    std::erase_if(m_sinks, [id](const Entry& e) { return e.id == id; });
}

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    if (name == "debug") {
        return LogLevel::Debug;
    }
    if (name == "warning") {
        return LogLevel::Warning;
    }
    if (name == "error") {
        return LogLevel::Error;
    }
    return std::nullopt;
}

void Log::write(LogLevel level, const std::string& line) {
    if (m_sinks.empty()) {
        // Relies on LogLevel being declared in rising order of severity.
        if (level >= m_stderrLevel) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        return;
    }
    // A sink may add or remove sinks; work on a copy.
    const auto sinks = m_sinks;
    for (const Entry& e : sinks) {
        // A sink removed by an earlier one still gets this line; one added meanwhile starts with
        // the next.
        e.sink(line);
    }
}

namespace {

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // Measuring uses up a va_list, so the first pass runs on a copy and leaves args for the
    // second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) {
        return {};
    }
    std::string out(static_cast<std::size_t>(n), '\0');
    // The extra byte is for the terminator: "abc" measures 3 and needs 4.
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

// One line at `level`, marked with `prefix`, into the current engine's log.
void emit(LogLevel level, const char* prefix, const char* fmt, va_list args) {
    const std::string line = prefix + format(fmt, args);
    if (EngineContext::hasCurrent()) {
        EngineContext::current().log().write(level, line);
    } else if (level >= LogLevel::Warning) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Debug, "", fmt, args);
    va_end(args);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Warning, "warning: ", fmt, args);
    va_end(args);
}

void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Error, "error: ", fmt, args);
    va_end(args);
}

} // namespace engine
