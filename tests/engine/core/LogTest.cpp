/*
 * Checks which log lines reach standard error, which reach the sinks, and how level names are
 * parsed.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes one line per level and returns what standard error received. The first write names no
// level and is filtered as Debug: it shows at that level but not at Warning.
std::string stderrOf(Log& log, LogLevel shown) {
    log.setStderrLevel(shown);
    ::testing::internal::CaptureStderr();
    log.write("X var=3");
    log.write(LogLevel::Warning, "warning: no sound file");
    log.write(LogLevel::Error, "error: no window");
    return ::testing::internal::GetCapturedStderr();
}

TEST(Log, StandardErrorShowsLinesFromItsLevelUpWarningsByDefault) {
    struct Case {
        std::optional<LogLevel> shown; // empty: the default
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, "warning: no sound file\nerror: no window\n"},
        {LogLevel::Debug, "X var=3\nwarning: no sound file\nerror: no window\n"},
        {LogLevel::Error, "error: no window\n"},
    };
    for (const Case& c : cases) {
        Log log;
        // For the empty case the new log's own level is read and set again unchanged, so the
        // default itself is under test.
        EXPECT_EQ(stderrOf(log, c.shown.value_or(log.stderrLevel())), c.expected);
    }
}

TEST(Log, SinksTakeEveryLineWhateverTheLevel) {
    Log log;
    std::vector<std::string> lines;
    // Sinks get the bare text; the newline seen on standard error is not part of the line.
    log.addSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(stderrOf(log, LogLevel::Error), "");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"X var=3", "warning: no sound file", "error: no window"}));
}

TEST(Log, LevelsAreNamedInLowerCase) {
    EXPECT_EQ(parseLogLevel("debug"), LogLevel::Debug);
    EXPECT_EQ(parseLogLevel("warning"), LogLevel::Warning);
    EXPECT_EQ(parseLogLevel("error"), LogLevel::Error);
    // Matching is exact: other capitals, short forms, a trailing space and the empty string all
    // give no level.
    for (const char* bad : {"", "Debug", "info", "warn", "debug "}) {
        EXPECT_FALSE(parseLogLevel(bad)) << bad;
    }
}

} // namespace
} // namespace engine
