/*
 * Pins down how a list of arguments, without the program's name, becomes either run options or an
 * error text. parse() returns both side by side, the error being optional; applyLogEnvironment()
 * then works on the options already parsed, so that an explicit --log can win over the
 * environment. Accepted forms come first, then the log level, then tables of refusals. Most
 * messages are compared whole, so changing a wording or the order of the checks in the parser
 * shows up here.
 */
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
    EXPECT_EQ(o.scaleQuality, ScaleQuality::Linear);
    // Linear is also what an explicit "linear" gives, so only this flag tells a default from a
    // choice.
    EXPECT_FALSE(o.scaleQualityGiven);
}

TEST(CommandLine, EveryOptionIsRead) {
    // Both spellings are mixed on purpose: a value may follow as the next argument or after "=",
    // as in --journal=j.jsonl. A lone "-" is taken as the script's value, not as another option.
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
    EXPECT_EQ(CommandLine::parse({"--headless", "--monkey", "200000"}).options.monkeyEvents,
              200000u);
    EXPECT_EQ(CommandLine::parse({"--headless", "--soak=60"}).options.soakMinutes, 60u);
    EXPECT_TRUE(
        CommandLine::parse({"--headless", "--script", "-", "--frame-check"}).options.frameCheck);
    EXPECT_FALSE(CommandLine::parse({"--headless", "--script", "-"}).options.frameCheck);
    EXPECT_TRUE(CommandLine::parse({"--window-shots"}).options.windowShots);
    EXPECT_FALSE(CommandLine::parse({}).options.windowShots);
    // For "linear" the quality equals the default, so the check of scaleQualityGiven is the one
    // that proves the option was read.
    for (const auto& [value, quality] :
         {std::pair{"nearest", ScaleQuality::Nearest}, std::pair{"linear", ScaleQuality::Linear}}) {
        const RunOptions q = CommandLine::parse({"--scale-quality", value}).options;
        EXPECT_EQ(q.scaleQuality, quality) << value;
        EXPECT_TRUE(q.scaleQualityGiven) << value;
    }
}

TEST(CommandLine, TheLogLevelComesFromTheOptionElseTheEnvironment) {
    struct Case {
        std::vector<std::string> args;
        const char* env; // SALON_LOG, null when unset
        // Stays empty when neither source names a level. An empty SALON_LOG counts as unset, not
        // as a bad level.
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
        // Not const, because applyLogEnvironment() stores the level it finds in these options.
        auto parsed = CommandLine::parse(c.args);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        const auto error = CommandLine::applyLogEnvironment(parsed.options, c.env);
        EXPECT_EQ(error.value_or(""), c.error ? c.error : "");
        // After an error the level is left unchecked, so the "loud" row's nullopt promises nothing
        // about it.
        if (!c.error) {
            EXPECT_EQ(parsed.options.logLevel, c.level);
        }
    }
}

TEST(CommandLine, BadOptionsAreReported) {
    // One text serves every clash of modes, whichever two are given and in whichever order.
    constexpr const char* kOneMode =
        "--script, --monkey, --soak and --demo-transitions each say what the run plays: give "
        "one";
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Number rows sit just outside the range: 4294967295 is the largest 32-bit seed, so 4294967296
    // is the first one refused, as 100001 is for --soak. Several rows also fix which complaint
    // wins: "--monkey 5 --script s.txt" lacks --headless too, yet must report the clash of modes,
    // and "--soak 5 --frame-check" must report the pairing. Testing for --headless earlier in the
    // parser would break them.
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
        {{"--frame-check=yes"}, "--frame-check takes no value"},
        {{"--window-shots=1"}, "--window-shots takes no value"},
        {{"--headless", "--window-shots"},
         "--window-shots reads back the window's pictures: not with --headless"},
        {{"--soak", "5", "--frame-check"},
         "--frame-check checks a script's or the monkey's frames: not with --soak or "
         "--demo-transitions"},
        {{"--log", "verbose"}, "bad --log 'verbose': expected debug, warning or error"},
        {{"--log", "DEBUG"}, "bad --log 'DEBUG': expected debug, warning or error"},
        {{"--scale-quality", "best"}, "bad --scale-quality 'best': expected nearest or linear"},
        {{"--scale-quality=Linear"}, "bad --scale-quality 'Linear': expected nearest or linear"},
        {{"--scale-quality"}, "--scale-quality needs a value"},
    };
    for (const Case& c : cases) {
        const auto parsed = CommandLine::parse(c.args);
        // Stops here when nothing was refused, since the next line dereferences the error.
        // Printing args[0] relies on every row having at least one argument.
        ASSERT_TRUE(parsed.error) << c.args[0];
        EXPECT_EQ(*parsed.error, c.error);
    }
    // What only a run without a window can do is refused with the window, instead of being
    // ignored while the window waits for a player.
    struct NeedsHeadless {
        std::vector<std::string> args;
        // The option the message must name; the others in the row, such as --size or --seed, are
        // fine with a window.
        const char* option;
    };
    const NeedsHeadless needsHeadless[] = {
        {{"--script", "s.txt"}, "--script"},      {{"--script=-", "--size", "320x480"}, "--script"},
        {{"--journal", "j.jsonl"}, "--journal"},  {{"--monkey", "5"}, "--monkey"},
        {{"--soak=60", "--seed", "3"}, "--soak"}, {{"--frame-check"}, "--frame-check"},
    };
    for (const NeedsHeadless& c : needsHeadless) {
        const auto parsed = CommandLine::parse(c.args);
        ASSERT_TRUE(parsed.error) << c.option;
        EXPECT_EQ(*parsed.error, std::string(c.option) +
                                     " needs --headless (without it the game opens its window "
                                     "and the option would be ignored)");
        // The same arguments with --headless added must pass, which shows that its absence was the
        // only objection. It is appended last, so its place after the options it permits must not
        // matter.
        std::vector<std::string> headless = c.args;
        headless.push_back("--headless");
        EXPECT_FALSE(CommandLine::parse(headless).error) << c.option;
    }
    // The window's own options, the transition pictures and the help need no --headless.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--size", "320x480", "--assets", "a", "--data-dir", "d",
                                   "--shots", "s", "--seed", "2"},
          {"--demo-transitions", "d"},
          {"--help", "--script", "s.txt"}}) {
        // The --help row carries a --script that was refused above without --headless: asking for
        // help lifts that demand.
        EXPECT_FALSE(CommandLine::parse(args).error) << args[0];
    }
    // A size is two positive whole numbers joined by a lower-case x, with nothing before, between
    // or after them. "768x" lacks a height, "0x1024" has a zero side, "768x1024x2" has a third
    // part, and "99999x10" is well formed but too large.
    for (const char* size : {"768", "768x", "x1024", "0x1024", "768x-1", "768X1024", "7.5x10",
                             "768x1024x2", "99999x10", " 768x1024"}) {
        const auto parsed = CommandLine::parse({"--size", size});
        ASSERT_TRUE(parsed.error) << size;
        // rfind with position 0 can match only at the very start, so this tests the prefix and
        // leaves the rest of the message free.
        EXPECT_EQ(parsed.error->rfind("bad --size '", 0), 0u) << *parsed.error;
    }
}

} // namespace
} // namespace engine::headless
