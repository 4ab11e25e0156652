/*
 * Turns script text into a list of commands, and a command back into a line of script.
 * Script::parse walks the text line by line, tokenize cuts a line into words, and parseLine picks
 * the command kind from the first word and reads the rest through Args. Args moves forward one
 * word per read, so the order of the calls in parseLine is the syntax of each command. A bad word
 * throws LineError, which parse catches and turns into an error with file name and line number;
 * the first one ends parsing. Words are views into the caller's text, so whatever a command keeps
 * is copied into a string.
 */
#include "platform/headless/Script.h"

#include "platform/headless/VirtualClock.h"

#include "engine/core/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace engine::headless {

namespace {

std::vector<std::string_view> tokenize(std::string_view line) {
    // The comment starts at the first '#' wherever it stands, even inside a word: "shot a#b" is
    // read as "shot a".
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string_view> tokens;
    // '\r' counts as a blank, so lines ending in "\r\n" leave no stray character on the last word.
    constexpr std::string_view blanks = " \t\r\f\v";
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(blanks, pos)) != std::string_view::npos) {
        const std::size_t end = line.find_first_of(blanks, pos);
        tokens.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
        if (end == std::string_view::npos) {
            break;
        }
        pos = end;
    }
    return tokens;
}

// Thrown inside the parser only; becomes a ScriptError for the line.
struct LineError {
    std::string message;
};

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Reads the arguments of one command, naming the command and the argument in messages.
class Args {
public:
    // first is the index of the first argument; parseLine passes 1 to step over the command name.
    Args(std::string_view command, std::vector<std::string_view> tokens, std::size_t first)
        : m_command(command), m_tokens(std::move(tokens)), m_next(first) {}

    bool more() const { return m_next < m_tokens.size(); }

    std::string_view word(const char* what) {
        // fail throws and does not return, so the read below stays inside the vector.
        if (!more()) {
            fail("missing " + std::string(what));
        }
        return m_tokens[m_next++];
    }

    double number(const char* what) {
        const std::string_view tok = word(what);
        const std::optional<double> parsed = parseDecimal(tok);
        const double value = parsed.value_or(0.0);
        if (!parsed || !std::isfinite(value)) {
            fail(std::string(what) + " " + quoted(tok) + " is not a number");
        }
        // The game works in floats: a larger number would reach it as infinity.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            fail(std::string(what) + " " + quoted(tok) + " is out of range");
        }
        return value;
    }

    std::uint64_t count(const char* what) {
        const std::string_view tok = word(what);
        std::uint64_t value = 0;
        // from_chars takes no sign for an unsigned type, so "-1" is refused as not a whole number.
        // It also stops quietly at the first foreign character, which is why end is compared
        // below: "12x" yields 12 with end before the 'x'.
        const auto [end, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), value);
        // Overflow is tested first, so a number too long for 64 bits is reported as too large and
        // not as malformed.
        if (ec == std::errc::result_out_of_range ||
            (ec == std::errc() && value > kMaxScriptFrames)) {
            fail(std::string(what) + " " + quoted(tok) + " is too large");
        }
        if (ec != std::errc() || end != tok.data() + tok.size()) {
            fail(std::string(what) + " " + quoted(tok) + " is not a whole number");
        }
        return value;
    }

    int finger() {
        const std::string_view tok = word("finger id");
        int value = -1;
        const auto [end, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), value);
        // A signed type does accept a minus, so "-1" parses and has to be stopped by the range
        // test.
        if (ec != std::errc() || end != tok.data() + tok.size() || value < 0 ||
            value > kMaxFingerId) {
            fail("finger id " + quoted(tok) + " must be a whole number from 0 to " +
                 std::to_string(kMaxFingerId));
        }
        return value;
    }

    std::uint64_t seconds(const char* what) {
        const double s = number(what);
        if (s < 0) {
            fail(std::string(what) + " must not be negative");
        }
        // The length is compared in frames while still a double, before framesFor makes it a whole
        // number, so an oversized value does not reach that conversion. The bound is the one count
        // applies to "frames".
        if (s / VirtualClock::kFrameSeconds > static_cast<double>(kMaxScriptFrames)) {
            fail(std::string(what) + " " + std::to_string(s) + " is too long");
        }
        return VirtualClock::framesFor(s);
    }

    // Called once a command has read all it knows, so a surplus word is an error and is not
    // silently ignored.
    void end() {
        if (more()) {
            fail("unexpected argument " + quoted(m_tokens[m_next]));
        }
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw LineError{std::string(m_command) + ": " + message};
    }

private:
    std::string_view m_command;
    std::vector<std::string_view> m_tokens;
    std::size_t m_next;
};

// A shot name becomes a file name inside the shots folder: it may not reach outside it.
bool isPlainFileName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".."; the character list below rules out path
    // separators, so "a/b" fails. A dot further in is fine, as in "menu.2".
    if (name.empty() || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        // The ranges are written out so that the result does not depend on the locale; bytes of
        // non-ASCII letters fail them.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Needs at least one token, since front() on an empty vector is undefined; parse skips blank lines
// for this reason.
ScriptCommand parseLine(const std::vector<std::string_view>& tokens) {
    // Built once, on first use. The keys are views of string literals, which live as long as the
    // program. "host" maps to one of its three kinds for now, and its case below settles which.
    static const std::map<std::string_view, CommandKind, std::less<>> kinds = {
        {"wait", CommandKind::Wait},
        {"frames", CommandKind::Frames},
        {"down", CommandKind::Down},
        {"move", CommandKind::Move},
        {"up", CommandKind::Up},
        {"cancel", CommandKind::Cancel},
        {"touches", CommandKind::Touches},
        {"tap", CommandKind::Tap},
        {"drag", CommandKind::Drag},
        {"back", CommandKind::Back},
        {"pause", CommandKind::Pause},
        {"resume", CommandKind::Resume},
        {"surface-lost", CommandKind::SurfaceLost},
        {"host", CommandKind::HostScale},
        {"shot", CommandKind::Shot},
        {"dump", CommandKind::Dump},
        {"quit", CommandKind::Quit},
    };
    const std::string_view name = tokens.front();
    const auto it = kinds.find(name);
    if (it == kinds.end()) {
        throw LineError{"unknown command " + quoted(name)};
    }
    ScriptCommand cmd;
    cmd.kind = it->second;
    Args args(name, tokens, 1);
    switch (cmd.kind) {
    case CommandKind::Wait:
        cmd.frames = args.seconds("seconds");
        break;
    case CommandKind::Frames:
        cmd.frames = args.count("frame count");
        break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
        cmd.x = args.number("x");
        cmd.y = args.number("y");
        // The finger id may be left out; the command then keeps the default it was created with.
        if (args.more()) {
            cmd.finger = args.finger();
        }
        break;
    case CommandKind::Cancel:
        if (args.more()) {
            cmd.finger = args.finger();
        }
        break;
    case CommandKind::Touches: {
        static const std::map<std::string_view, CommandKind, std::less<>> phases = {
            {"down", CommandKind::Down},
            {"move", CommandKind::Move},
            {"up", CommandKind::Up},
            {"cancel", CommandKind::Cancel},
        };
        const std::string_view phase = args.word("phase (down, move, up, cancel)");
        const auto p = phases.find(phase);
        if (p == phases.end()) {
            args.fail("unknown phase " + quoted(phase) + " (expected down, move, up or cancel)");
        }
        cmd.phase = p->second;
        // The body runs before more() is asked, so a "touches down" without fingers fails with a
        // missing finger id and the list is never empty.
        do {
            ScriptFinger f;
            f.id = args.finger();
            f.x = args.number("x");
            f.y = args.number("y");
            // Ids must differ within one command, which also bounds the list: there are only
            // kMaxFingerId + 1 valid ids.
            for (const ScriptFinger& other : cmd.fingers) {
                if (other.id == f.id) {
                    args.fail("finger " + std::to_string(f.id) + " appears twice");
                }
            }
            cmd.fingers.push_back(f);
        } while (args.more());
        break;
    }
    case CommandKind::Tap:
        cmd.x = args.number("x");
        cmd.y = args.number("y");
        break;
    case CommandKind::Drag:
        cmd.x = args.number("x1");
        cmd.y = args.number("y1");
        cmd.x2 = args.number("x2");
        cmd.y2 = args.number("y2");
        // Defaults of half a second and ten moves. The optional words are positional, so a move
        // count can be given only after the seconds: "drag 0 0 100 0 1 20" takes one second and 20
        // moves.
        cmd.frames = VirtualClock::framesFor(0.5);
        cmd.moves = 10;
        if (args.more()) {
            cmd.frames = args.seconds("seconds");
        }
        if (args.more()) {
            const std::uint64_t moves = args.count("move count");
            if (moves == 0) {
                args.fail("move count must be at least 1");
            }
            // Checked before the cast, so narrowing to unsigned loses nothing.
            if (moves > 100'000) {
                args.fail("move count " + std::to_string(moves) + " is too large");
            }
            cmd.moves = static_cast<unsigned>(moves);
        }
        break;
    case CommandKind::HostScale: {
        const std::string_view callback = args.word("callback (scale, ad-available, video-shown)");
        if (callback == "scale") {
            cmd.text = std::string(args.word("text"));
        } else if (callback == "ad-available") {
            // The kind set from the table is replaced here, so later code can switch on kind alone
            // without looking at a callback name.
            cmd.kind = CommandKind::HostAdAvailable;
        } else if (callback == "video-shown") {
            cmd.kind = CommandKind::HostVideoShown;
        } else {
            args.fail("unknown callback " + quoted(callback) +
                      " (expected scale, ad-available or video-shown)");
        }
        break;
    }
    case CommandKind::Shot: {
        const std::string_view shot = args.word("name");
        if (!isPlainFileName(shot)) {
            args.fail("name " + quoted(shot) +
                      " must be a plain file name (letters, digits, '-', '_', '.'; not "
                      "starting with '.')");
        }
        cmd.text = std::string(shot);
        break;
    }
    // The remaining commands take no arguments; the check after the switch then refuses something
    // like "back 3".
    default:
        break;
    }
    args.end();
    return cmd;
}

std::string number(double v) {
    // An empty result from shortestDecimal would drop a word from the line and shift the arguments
    // after it, so "0" is written instead.
    const std::string text = shortestDecimal(v);
    return text.empty() ? std::string("0") : text;
}

// These names have to match the words in parseLine's tables, or a written line could not be read
// back. The host kinds give two words because the callback is an argument in the script.
const char* nameOf(CommandKind kind) {
    switch (kind) {
    case CommandKind::Wait:
        return "wait";
    case CommandKind::Frames:
        return "frames";
    case CommandKind::Down:
        return "down";
    case CommandKind::Move:
        return "move";
    case CommandKind::Up:
        return "up";
    case CommandKind::Cancel:
        return "cancel";
    case CommandKind::Touches:
        return "touches";
    case CommandKind::Tap:
        return "tap";
    case CommandKind::Drag:
        return "drag";
    case CommandKind::Back:
        return "back";
    case CommandKind::Pause:
        return "pause";
    case CommandKind::Resume:
        return "resume";
    case CommandKind::SurfaceLost:
        return "surface-lost";
    case CommandKind::HostScale:
        return "host scale";
    case CommandKind::HostAdAvailable:
        return "host ad-available";
    case CommandKind::HostVideoShown:
        return "host video-shown";
    case CommandKind::Shot:
        return "shot";
    case CommandKind::Dump:
        return "dump";
    case CommandKind::Quit:
        return "quit";
    }
    return "quit";
}

} // namespace

std::string Script::line(const ScriptCommand& c) {
    std::string text = nameOf(c.kind);
    const auto add = [&text](const std::string& word) { text += " " + word; };
    switch (c.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
        // A wait is kept as its whole frames, which is what it ran.
        text = "frames";
        add(std::to_string(c.frames));
        break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
        add(number(c.x));
        add(number(c.y));
        // Written even when the script left it out, so "tap"-like shorthand is not needed to know
        // which finger was meant.
        add(std::to_string(c.finger));
        break;
    case CommandKind::Cancel:
        add(std::to_string(c.finger));
        break;
    case CommandKind::Touches:
        add(nameOf(c.phase));
        for (const ScriptFinger& f : c.fingers) {
            add(std::to_string(f.id));
            add(number(f.x));
            add(number(f.y));
        }
        break;
    case CommandKind::Tap:
        add(number(c.x));
        add(number(c.y));
        break;
    case CommandKind::Drag:
        add(number(c.x));
        add(number(c.y));
        add(number(c.x2));
        add(number(c.y2));
        // The syntax takes seconds, so the frames are converted back. Both optional values are
        // written, since the move count can only follow the seconds.
        add(number(static_cast<double>(c.frames) * VirtualClock::kFrameSeconds));
        add(std::to_string(c.moves));
        break;
    case CommandKind::HostScale:
    case CommandKind::Shot:
        add(c.text);
        break;
    default:
        break;
    }
    return text;
}

Script::Parsed Script::parse(std::string_view text, const std::string& fileName) {
    Parsed result;
    // A UTF-8 byte order mark is not a blank, so it would stick to the first word and make that
    // command unknown.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the size, which is still valid for find and substr. For "back\n" the second
    // round starts at 5, sees an empty line, finds no newline and leaves the loop.
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Blank and comment lines are counted too, so the numbers match what an editor shows.
        ++lineNo;
        const auto tokens = tokenize(line);
        if (!tokens.empty()) {
            try {
                ScriptCommand cmd = parseLine(tokens);
                cmd.line = lineNo;
                result.script.m_commands.push_back(std::move(cmd));
            } catch (const LineError& e) {
                // The commands read so far are dropped, so a failed parse gives an error and an
                // empty script, not the first half of one.
                result.script.m_commands.clear();
                result.error = ScriptError{fileName, lineNo, e.message};
                return result;
            }
        }
        if (nl == std::string_view::npos) {
            break;
        }
        pos = nl + 1;
    }
    return result;
}

} // namespace engine::headless
