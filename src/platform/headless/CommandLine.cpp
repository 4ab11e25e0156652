/*
 * Turns the argument list into RunOptions in one pass from left to right, then checks the options
 * against each other once all of them are known. The first thing found wrong ends the parse with
 * its text in `error`; the options are then only partly filled and not meant for use. The log
 * level has a second source: applyLogEnvironment gives way to a level already set, so it has to
 * run after parse. The usage text is written out by hand and does not follow the parser by itself.
 */
#include "platform/headless/CommandLine.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace engine::headless {

namespace {

// Larger surfaces than this are surely a typo, and would overflow pixel arithmetic.
constexpr int kMaxSide = 16384;

// Takes digits only, from 1 to kMaxSide. from_chars skips no leading space and accepts no plus
// sign, and the comparison with the end of the text refuses anything left over, so " 12" and
// "12px" both fail. `out` is written only on success.
bool parsePositive(std::string_view s, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value <= 0 || value > kMaxSide) {
        return false;
    }
    out = value;
    return true;
}

// Splits at the first 'x', so in "1x2x3" the height is read from "2x3" and refused; an empty side,
// as in "x1024", fails too. `w` is already changed when the height turns out bad, so neither side
// may be used after false.
bool parseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    return parsePositive(s.substr(0, x), w) && parsePositive(s.substr(x + 1), h);
}

// Whole numbers from 1 to `max`.
bool parseCount(std::string_view s, std::uint64_t max, std::uint64_t& out) {
    // For an unsigned type from_chars accepts no minus sign, so "-1" is an error here and does not
    // wrap round to a huge count.
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value == 0 || value > max) {
        return false;
    }
    out = value;
    return true;
}

// These limits are both enforced through parseCount and quoted in parse's error texts, so changing
// one here changes the two together.
constexpr std::uint64_t kMaxMonkeyEvents = 10'000'000'000ull;
constexpr std::uint64_t kMaxSoakMinutes = 100'000;

// Unlike the counts, 0 is a valid seed. The type itself sets the upper limit: 4294967296 does not
// fit in 32 bits, from_chars reports it as out of range, and no further comparison is needed.
bool parseSeed(std::string_view s, std::uint32_t& out) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

CommandLine::Parsed CommandLine::parse(const std::vector<std::string>& args) {
    Parsed result;
    RunOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because the name may be cut at its '=' below while args[i] stays whole for the
        // error text.
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments that begin with two dashes are split, and only at the first '=', so
        // "--script=a=b" gives the value "a=b". A plain argument such as "a=b" stays in one piece
        // and is refused as unexpected.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Flags are dealt with before a value is looked for, so the argument after one is left
        // alone: in "--headless --seed 7" the second word is still read as an option.
        if (name == "--headless" || name == "--help" || name == "-h" || name == "--frame-check" ||
            name == "--window-shots") {
            // Tests whether a value was given, not whether it has text, so "--headless=" is
            // refused as well.
            if (inlineValue) {
                result.error = name + " takes no value";
                return result;
            }
            (name == "--headless"       ? o.headless
             : name == "--frame-check"  ? o.frameCheck
             : name == "--window-shots" ? o.windowShots
                                        : o.help) = true;
            continue;
        }
        // Each name listed here needs its own branch further down, apart from --data-dir, which
        // the final else takes. A name added only to this list would have its value stored as the
        // data folder.
        const bool takesValue = name == "--size" || name == "--script" || name == "--journal" ||
                                name == "--shots" || name == "--seed" || name == "--assets" ||
                                name == "--data-dir" || name == "--monkey" || name == "--soak" ||
                                name == "--demo-transitions" || name == "--log" ||
                                name == "--scale-quality";
        if (!takesValue) {
            // Quotes args[i] and not `name`, so the user sees the argument as typed, with the part
            // after '=' that was cut off above.
            result.error = (name.starts_with('-') ? "unknown option '" : "unexpected argument '") +
                           args[i] + "'";
            return result;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // Takes the next argument as it stands, even when it begins with a dash: that is how
            // "-" reaches --script and --journal. Moving `i` on keeps the loop from reading the
            // value again as an option.
            value = args[++i];
        } else {
            result.error = name + " needs a value";
            return result;
        }
        // Catches "--seed=" and an empty separate argument alike. The checks after the loop depend
        // on it, since they take an empty path to mean that the option was not given.
        if (value.empty()) {
            result.error = name + " needs a value";
            return result;
        }
        // Values are stored as they are met, so when an option is repeated the last one counts,
        // though an earlier bad one still ends the parse.
        if (name == "--size") {
            if (!parseSize(value, o.width, o.height)) {
                result.error = "bad --size '" + value +
                               "': expected WxH, two whole numbers from 1 to " +
                               std::to_string(kMaxSide) + ", e.g. 768x1024";
                return result;
            }
        } else if (name == "--seed") {
            if (!parseSeed(value, o.seed)) {
                result.error = "bad --seed '" + value + "': expected a whole number from 0 to " +
                               std::to_string(std::numeric_limits<std::uint32_t>::max());
                return result;
            }
        } else if (name == "--monkey") {
            if (!parseCount(value, kMaxMonkeyEvents, o.monkeyEvents)) {
                result.error = "bad --monkey '" + value +
                               "': expected a number of events from 1 to " +
                               std::to_string(kMaxMonkeyEvents);
                return result;
            }
        } else if (name == "--soak") {
            if (!parseCount(value, kMaxSoakMinutes, o.soakMinutes)) {
                result.error = "bad --soak '" + value + "': expected simulated minutes from 1 to " +
                               std::to_string(kMaxSoakMinutes);
                return result;
            }
        } else if (name == "--log") {
            // Stored first and tested afterwards: a word that parseLogLevel does not know leaves
            // the level empty, and the parse ends there.
            o.logLevel = parseLogLevel(value);
            if (!o.logLevel) {
                result.error = "bad --log '" + value + "': expected debug, warning or error";
                return result;
            }
        } else if (name == "--scale-quality") {
            if (value != "nearest" && value != "linear") {
                result.error = "bad --scale-quality '" + value + "': expected nearest or linear";
                return result;
            }
            // Only the two words let through above can arrive here, so anything but "nearest"
            // means linear.
            o.scaleQuality = value == "nearest" ? ScaleQuality::Nearest : ScaleQuality::Linear;
            // Kept apart from the quality itself: linear is also the default, so the value alone
            // could not tell whether the user asked for it.
            o.scaleQualityGiven = true;
        } else if (name == "--script") {
            o.scriptPath = value;
        } else if (name == "--journal") {
            o.journalPath = value;
        } else if (name == "--shots") {
            o.shotsDir = value;
        } else if (name == "--assets") {
            o.assetsDir = value;
        } else if (name == "--demo-transitions") {
            o.demoTransitionsDir = value;
        } else {
            o.dataDir = value;
        }
    }
    // Each term counts as 0 or 1, so "--script a --monkey 5" adds up to 2 and is refused.
    // parseCount turns down zero, which lets a count above zero stand for "given". This waits
    // until after the loop so that the order of the options does not matter.
    const int modes = !o.scriptPath.empty() + (o.monkeyEvents > 0) + (o.soakMinutes > 0) +
                      !o.demoTransitionsDir.empty();
    if (modes > 1) {
        result.error = "--script, --monkey, --soak and --demo-transitions each say what the "
                       "run plays: give one";
        return result;
    }
    // Only the two modes named are refused: --frame-check with neither a script nor the monkey
    // passes.
    if (o.frameCheck && (o.soakMinutes > 0 || !o.demoTransitionsDir.empty())) {
        result.error = "--frame-check checks a script's or the monkey's frames: not with "
                       "--soak or --demo-transitions";
        return result;
    }
    // The reverse of the table below: this option needs the window, those need the run without
    // one.
    if (o.windowShots && o.headless) {
        result.error = "--window-shots reads back the window's pictures: not with --headless";
        return result;
    }
    // Without --headless the game opens its window and plays by hand: these would be
    // ignored, and a scripted call that forgot the flag would wait for a player forever.
    if (!o.headless && !o.help) {
        // Skipped under --help, so "--help --soak 5" parses without an error. When several of
        // these are given, the one reported is the first in this table, not the first on the
        // command line.
        const std::pair<const char*, bool> headlessOnly[] = {
            {"--script", !o.scriptPath.empty()}, {"--journal", !o.journalPath.empty()},
            {"--monkey", o.monkeyEvents > 0},    {"--soak", o.soakMinutes > 0},
            {"--frame-check", o.frameCheck},
        };
        for (const auto& [option, given] : headlessOnly) {
            if (given) {
                result.error = std::string(option) +
                               " needs --headless (without it the game opens its window and "
                               "the option would be ignored)";
                return result;
            }
        }
    }
    return result;
}

std::optional<std::string> CommandLine::applyLogEnvironment(RunOptions& options,
                                                            const char* value) {
    // An empty variable counts as unset. A level from the command line wins outright, so a bad
    // value in the environment is then not even reported.
    if (options.logLevel || !value || !*value) {
        return std::nullopt;
    }
    options.logLevel = parseLogLevel(value);
    if (!options.logLevel) {
        return "bad SALON_LOG '" + std::string(value) + "': expected debug, warning or error";
    }
    return std::nullopt;
}

// Only the program name is filled in. Option names, defaults and script commands are spelled out
// in the text, so a change to the parser or to a default has to be repeated here by hand. The text
// ends with its own newline.
std::string CommandLine::usage(const std::string& program) {
    return "usage: " + program +
           " --headless [--size WxH] [--script FILE|- | --monkey N | --soak MINUTES]\n"
           "       [--journal FILE|-] [--shots DIR] [--seed N] [--assets DIR] [--data-dir DIR]\n"
           "       [--frame-check] [--log LEVEL] [--scale-quality nearest|linear]\n"
           "       " +
           program +
           " --headless --demo-transitions DIR [--size WxH] [--assets DIR]\n"
           "\n"
           "Runs the game without a window on a virtual clock of exact 1/60 s frames.\n"
           "--script, --journal, --monkey and --soak need --headless.\n"
           "\n"
           "  --size WxH       surface size in pixels (default 768x1024)\n"
           "  --script FILE    commands to play, one a line; '-' reads standard input (a\n"
           "                   pipe goes through '-': a named pipe is refused);\n"
           "                   without a script the run starts the game and ends\n"
           "  --journal FILE   JSON Lines journal of the run; '-' writes to standard output\n"
           "                   (likewise the only way to a pipe)\n"
           "  --shots DIR      folder for `shot NAME` pictures, made when missing\n"
           "                   (default: current folder)\n"
           "  --seed N         seed of both random sources (default 1)\n"
           "  --assets DIR     art pack searched before the built-in placeholder pack\n"
           "  --data-dir DIR   folder of the stored settings (default: a fresh temporary\n"
           "                   folder, removed after the run, so the player's own\n"
           "                   settings are never touched)\n"
           "  --monkey N       instead of a script, N random events played as a player\n"
           "                   would (seeded by --seed), through every screen and activity;\n"
           "                   fails (exit status 3) on an assertion in the log or a node\n"
           "                   count that keeps growing, aborts on a hang\n"
           "  --soak MINUTES   instead of a script, MINUTES simulated minutes of play in\n"
           "                   each activity, measuring nodes and resident memory every\n"
           "                   minute; fails (exit status 3) when either keeps growing\n"
           "  --frame-check    draw every frame of the script (every frame the monkey\n"
           "                   draws) twice, keeping what the frame before left and\n"
           "                   whole, and fail (exit status 3) where they differ\n"
           "  --demo-transitions DIR\n"
           "                   instead of a script, write a picture of every scene\n"
           "                   transition and grid effect at a quarter and at half of\n"
           "                   its time into DIR (scripts/contact-sheet.py joins them)\n"
           "  --log LEVEL      log lines shown on standard error: debug (every line),\n"
           "                   warning (warnings and errors, the default) or error; also\n"
           "                   from $SALON_LOG. A journal records every line whatever the\n"
           "                   level\n"
           "  --scale-quality nearest|linear\n"
           "                   how resized and turned pictures are sampled, in shots and\n"
           "                   in the window alike: the nearest pixel, or the four around\n"
           "                   it blended (the default)\n"
           "  --help           this text\n"
           "\n"
           "Script commands (coordinates in design points of 768 by 1024, origin bottom-left):\n"
           "  wait S | frames N                 advance S seconds (rounded up) / N frames\n"
           "  down X Y [ID] | move X Y [ID] | up X Y [ID]\n"
           "                                    one phase of finger ID (0 to 31, default 0),\n"
           "                                    then one frame\n"
           "  cancel [ID]                       cancel finger ID where it last was, then one\n"
           "                                    frame\n"
           "  touches PHASE ID X Y [ID X Y ...] one event set of several fingers in one phase\n"
           "                                    (down, move, up or cancel), then one frame\n"
           "  tap X Y                           down, one frame, up, one frame (finger 0)\n"
           "  drag X1 Y1 X2 Y2 [S [N]]          down, N moves over S s (0.5, 10), up (finger 0)\n"
           "  back | pause | resume             back key / enter background / foreground\n"
           "  surface-lost                      the surface is recreated\n"
           "  host scale TEXT | host ad-available | host video-shown\n"
           "  shot NAME                         write DIR/NAME.png of the current frame\n"
           "  dump                              write the node tree to the journal\n"
           "  quit                              end the run (as does the end of the script)\n"
           "'#' starts a comment. A malformed line fails the run (exit status 2) before any\n"
           "command runs.\n";
}

} // namespace engine::headless
