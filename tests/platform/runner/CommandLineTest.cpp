#include "platform/headless/CommandLine.h"

#include <gtest/gtest.h>

namespace engine::headless {
namespace {

TEST(CommandLine, DefaultsAreAPortraitRunWithAFixedSeed) {
    const auto parsed = CommandLine::parse({"--headless"});
    ASSERT_FALSE(parsed.error);
    const RunOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_TRUE(o.scriptPath.empty());
    EXPECT_TRUE(o.journalPath.empty());
    EXPECT_TRUE(o.dataDir.empty());
}

TEST(CommandLine, EveryOptionIsRead) {
    const auto parsed = CommandLine::parse({"--headless", "--size", "320x480", "--script", "-",
                                            "--journal=j.jsonl", "--shots", "out", "--seed", "42",
                                            "--assets", "art", "--data-dir", "d"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const RunOptions& o = parsed.options;
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.scriptPath, "-");
    EXPECT_EQ(o.journalPath, "j.jsonl");
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.assetsDir, "art");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(CommandLine::parse({"--help"}).options.help);
    EXPECT_EQ(CommandLine::parse({"--monkey", "200000"}).options.monkeyEvents, 200000u);
    EXPECT_EQ(CommandLine::parse({"--soak=60"}).options.soakMinutes, 60u);
}
TEST(CommandLine, TheLogLevelComesFromTheOptionElseTheEnvironment) {
    struct Case {
        std::vector<std::string> args;
        const char* env; // SALON_LOG, null when unset
        std::optional<LogLevel> level;
        const char* error;
    };
    const Case cases[] = {
        {{}, nullptr, std::nullopt, nullptr},
        {{}, "", std::nullopt, nullptr},
        {{"--log", "debug"}, nullptr, LogLevel::Debug, nullptr},
        {{"--log=error"}, nullptr, LogLevel::Error, nullptr},
        {{}, "debug", LogLevel::Debug, nullptr},
        {{}, "warning", LogLevel::Warning, nullptr},
        // The option wins, even over a bad environment.
        {{"--log", "warning"}, "debug", LogLevel::Warning, nullptr},
        {{"--log", "debug"}, "loud", LogLevel::Debug, nullptr},
        {{}, "loud", std::nullopt, "bad SALON_LOG 'loud': expected debug, warning or error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        auto parsed = CommandLine::parse(c.args);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        const auto error = CommandLine::applyLogEnvironment(parsed.options, c.env);
        EXPECT_EQ(error.value_or(""), c.error ? c.error : "");
        if (!c.error) {
            EXPECT_EQ(parsed.options.logLevel, c.level);
        }
    }
}

TEST(CommandLine, BadOptionsAreReported) {
    constexpr const char* kOneMode =
        "--script, --monkey, --soak and --demo-transitions each say what the run plays: give "
        "one";
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"script.txt"}, "unexpected argument 'script.txt'"},
        {{"--script"}, "--script needs a value"},
        {{"--journal="}, "--journal needs a value"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--seed", "-1"}, "bad --seed '-1': expected a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"},
         "bad --seed '4294967296': expected a whole number from 0 to 4294967295"},
        {{"--monkey", "0"}, "bad --monkey '0': expected a number of events from 1 to 10000000000"},
        {{"--monkey", "many"},
         "bad --monkey 'many': expected a number of events from 1 to 10000000000"},
        {{"--soak", "100001"}, "bad --soak '100001': expected simulated minutes from 1 to 100000"},
        {{"--monkey", "5", "--script", "s.txt"}, kOneMode},
        {{"--soak", "5", "--monkey", "5"}, kOneMode},
        {{"--demo-transitions", "d", "--script", "s.txt"}, kOneMode},
        {{"--log", "verbose"}, "bad --log 'verbose': expected debug, warning or error"},
        {{"--log", "DEBUG"}, "bad --log 'DEBUG': expected debug, warning or error"},
    };
    for (const Case& c : cases) {
        const auto parsed = CommandLine::parse(c.args);
        ASSERT_TRUE(parsed.error) << c.args[0];
        EXPECT_EQ(*parsed.error, c.error);
    }
    for (const char* size : {"768", "768x", "x1024", "0x1024", "768x-1", "768X1024", "7.5x10",
                             "768x1024x2", "99999x10", " 768x1024"}) {
        const auto parsed = CommandLine::parse({"--size", size});
        ASSERT_TRUE(parsed.error) << size;
        EXPECT_EQ(parsed.error->rfind("bad --size '", 0), 0u) << *parsed.error;
    }
}

} // namespace
} // namespace engine::headless
