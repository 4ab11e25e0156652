/*
 * Checks Script::parse, which turns script text into a list of commands or a single error, and
 * Script::line, which writes a command back as text. Most checks go through only(), which parses a
 * script of one command and hands that command back. Durations become whole frames at 60 a second
 * during parsing, so the tests compare frame counts and not seconds. An error carries the script's
 * name and a line number counted from 1, and it leaves the command list empty.
 */
#include "platform/headless/Script.h"
#include "platform/headless/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::headless {
namespace {

// Uses EXPECT because the ASSERT macros need a function returning void. When parsing fails it
// returns a default command, so the caller's own checks fail without indexing an empty list. The
// message after << is evaluated only on failure, so the error is read only when there is one.
ScriptCommand only(const std::string& text) {
    const auto parsed = Script::parse(text, "s.txt");
    EXPECT_FALSE(parsed.error) << parsed.error->text();
    EXPECT_EQ(parsed.script.commands().size(), 1u) << text;
    return parsed.script.commands().empty() ? ScriptCommand{} : parsed.script.commands()[0];
}

TEST(Script, WaitsRoundUpToWholeFrames) {
    struct Case {
        const char* seconds;
        std::uint64_t frames;
    };
    // The edge lies at 1/60 s: 0.0166 * 60 = 0.996 gives 1 frame, 0.0167 * 60 = 1.002 gives 2. Any
    // slack for floating-point error must stay under 0.00000006 of a frame, because 1e-9 s still
    // has to take 1.
    const Case cases[] = {
        {"0", 0},
        {"0.5", 30},
        {"1", 60},
        {"0.01", 1},
        {"0.0166", 1},
        {"0.0167", 2},
        // 0.1 * 60 is 6.000000000000001 in doubles: still six frames, not seven.
        {"0.1", 6},
        {"0.7", 42},
        {"2.5", 150},
        {"1e-9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(only(std::string("wait ") + c.seconds).frames, c.frames) << c.seconds;
    }
}

TEST(Script, GoodLinesParseToTheirCommands) {
    auto c = only("wait 0.5");
    EXPECT_EQ(c.kind, CommandKind::Wait);
    EXPECT_EQ(c.frames, 30u);
    EXPECT_EQ(only("wait 0.01").frames, 1u);
    EXPECT_EQ(only("frames 7").frames, 7u);

    // Leading blanks and everything from the # on are dropped before the arguments are counted,
    // otherwise the comment's words would be unexpected arguments.
    c = only("  tap 398 236   # the play button");
    EXPECT_EQ(c.kind, CommandKind::Tap);
    EXPECT_DOUBLE_EQ(c.x, 398);
    EXPECT_DOUBLE_EQ(c.y, 236);
    // Signs and exponents are accepted, and a point off the screen is not a parse error.
    c = only("down -10.5 1e3");
    EXPECT_EQ(c.kind, CommandKind::Down);
    EXPECT_DOUBLE_EQ(c.x, -10.5);
    EXPECT_DOUBLE_EQ(c.y, 1000);
    EXPECT_EQ(only("move 1 2").kind, CommandKind::Move);
    EXPECT_EQ(only("up 1 2").kind, CommandKind::Up);
    EXPECT_EQ(only("cancel").kind, CommandKind::Cancel);
    // The finger id is an optional last argument, 0 when left out and 31 at most.
    EXPECT_EQ(only("down 1 2").finger, 0);
    EXPECT_EQ(only("down 1 2 7").finger, 7);
    EXPECT_EQ(only("move 1 2 31").finger, 31);
    EXPECT_EQ(only("up 1 2 0").finger, 0);
    EXPECT_EQ(only("cancel 4").finger, 4);
    // After the phase come groups of id, x and y. They keep the order of the script and are not
    // sorted, so id 2 stays first here. `kind` says only Touches, and what the fingers do is in
    // `phase`.
    c = only("touches move 2 10 20 0 30.5 40");
    EXPECT_EQ(c.kind, CommandKind::Touches);
    EXPECT_EQ(c.phase, CommandKind::Move);
    ASSERT_EQ(c.fingers.size(), 2u);
    EXPECT_EQ(c.fingers[0].id, 2);
    EXPECT_DOUBLE_EQ(c.fingers[1].x, 30.5);
    EXPECT_DOUBLE_EQ(c.fingers[1].y, 40);
    // The element type is deduced from the first entry, the only one that spells std::pair, and
    // the braces after it convert to that type. Even the cancel phase needs a point for each
    // finger in this form.
    for (const auto& [phase, kind] : {std::pair{"down", CommandKind::Down},
                                      {"up", CommandKind::Up},
                                      {"cancel", CommandKind::Cancel}}) {
        EXPECT_EQ(only(std::string("touches ") + phase + " 1 5 5").phase, kind) << phase;
    }

    // Seconds and move count are optional: left out they mean 0.5 s, so 30 frames, and 10 moves.
    // They are read by position, so a move count can only follow a duration.
    c = only("drag 10 20 30 40");
    EXPECT_EQ(c.kind, CommandKind::Drag);
    EXPECT_DOUBLE_EQ(c.x2, 30);
    EXPECT_DOUBLE_EQ(c.y2, 40);
    EXPECT_EQ(c.frames, 30u);
    EXPECT_EQ(c.moves, 10u);
    c = only("drag 10 20 30 40 1");
    EXPECT_EQ(c.frames, 60u);
    EXPECT_EQ(c.moves, 10u);
    // No time still keeps the moves: `frames` is 0 while `moves` is 3, so neither can be worked
    // out from the other.
    c = only("drag 10 20 30 40 0 3");
    EXPECT_EQ(c.frames, 0u);
    EXPECT_EQ(c.moves, 3u);

    EXPECT_EQ(only("back").kind, CommandKind::Back);
    EXPECT_EQ(only("pause").kind, CommandKind::Pause);
    EXPECT_EQ(only("resume").kind, CommandKind::Resume);
    EXPECT_EQ(only("surface-lost").kind, CommandKind::SurfaceLost);
    // The argument is kept as text, sign included, and is not turned into a number.
    c = only("host scale 89");
    EXPECT_EQ(c.kind, CommandKind::HostScale);
    EXPECT_EQ(c.text, "89");
    EXPECT_EQ(only("host scale -1").text, "-1");
    EXPECT_EQ(only("host ad-available").kind, CommandKind::HostAdAvailable);
    EXPECT_EQ(only("host video-shown").kind, CommandKind::HostVideoShown);
    c = only("shot title-1.after_tap");
    EXPECT_EQ(c.kind, CommandKind::Shot);
    EXPECT_EQ(c.text, "title-1.after_tap");
    EXPECT_EQ(only("dump").kind, CommandKind::Dump);
    EXPECT_EQ(only("quit").kind, CommandKind::Quit);
}

TEST(Script, CommentsBlankLinesAndLineEndingsKeepLineNumbers) {
    const auto parsed =
        Script::parse("# intro\r\n\r\n   \n\twait 1\r\ntap 1 2 # go\nquit\ndump", "s.txt");
    ASSERT_FALSE(parsed.error);
    const auto& cmds = parsed.script.commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].line, 4);
    EXPECT_EQ(cmds[1].line, 5);
    // Lines after quit are checked and kept; the player stops at quit.
    EXPECT_EQ(cmds[2].kind, CommandKind::Quit);
    EXPECT_EQ(cmds[3].line, 7);
    EXPECT_TRUE(Script::parse("", "s.txt").script.commands().empty());

    // A byte-order mark opening the file is skipped; anywhere else it is part of the line.
    EXPECT_EQ(only("\xEF\xBB\xBFwait 1").kind, CommandKind::Wait);
    // In the literal a hex escape runs on over any hex digits, and it ends here only because 'w'
    // is not one. A command starting with a letter from a to f would need the string split after
    // the mark.
    const auto late = Script::parse("wait 1\n\xEF\xBB\xBFwait 1", "s.txt");
    ASSERT_TRUE(late.error);
    EXPECT_EQ(late.error->line, 2);
}

TEST(Script, MalformedLinesNameFileLineAndFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text has one line and expects the exact message: name, line, command, fault. An unknown
    // command has no command part. The words nan and inf are refused although common number
    // parsers take them. 1e39 is past the largest float, about 3.4e38, while 3e38 passes in the
    // round-trip test. The twenty-digit frame count is above the 64-bit limit of about 1.8e19, so
    // it is too large rather than not whole.
    const Case cases[] = {
        {"jump 1 2", "s.txt:1: unknown command 'jump'"},
        {"Wait 1", "s.txt:1: unknown command 'Wait'"},
        {"wait", "s.txt:1: wait: missing seconds"},
        {"wait soon", "s.txt:1: wait: seconds 'soon' is not a number"},
        {"wait 1s", "s.txt:1: wait: seconds '1s' is not a number"},
        {"wait -0.5", "s.txt:1: wait: seconds must not be negative"},
        {"wait nan", "s.txt:1: wait: seconds 'nan' is not a number"},
        {"wait inf", "s.txt:1: wait: seconds 'inf' is not a number"},
        {"wait 1 2", "s.txt:1: wait: unexpected argument '2'"},
        {"frames 1.5", "s.txt:1: frames: frame count '1.5' is not a whole number"},
        {"frames -1", "s.txt:1: frames: frame count '-1' is not a whole number"},
        {"frames 99999999999999999999",
         "s.txt:1: frames: frame count '99999999999999999999' is too large"},
        {"tap 1", "s.txt:1: tap: missing y"},
        {"tap x 2", "s.txt:1: tap: x 'x' is not a number"},
        {"tap 1e39 2", "s.txt:1: tap: x '1e39' is out of range"},
        {"drag 1 2 3 -1e300", "s.txt:1: drag: y2 '-1e300' is out of range"},
        {"down 1 2 3 4", "s.txt:1: down: unexpected argument '4'"},
        {"down 1 2 32", "s.txt:1: down: finger id '32' must be a whole number from 0 to 31"},
        {"up 1 2 -1", "s.txt:1: up: finger id '-1' must be a whole number from 0 to 31"},
        {"move 1 2 1.5", "s.txt:1: move: finger id '1.5' must be a whole number from 0 to 31"},
        {"cancel now", "s.txt:1: cancel: finger id 'now' must be a whole number from 0 to 31"},
        {"cancel 1 2", "s.txt:1: cancel: unexpected argument '2'"},
        {"touches", "s.txt:1: touches: missing phase (down, move, up, cancel)"},
        {"touches down", "s.txt:1: touches: missing finger id"},
        {"touches press 0 1 1",
         "s.txt:1: touches: unknown phase 'press' (expected down, move, up or cancel)"},
        {"touches down 0 1", "s.txt:1: touches: missing y"},
        {"touches down 0 1 1 1 2", "s.txt:1: touches: missing y"},
        {"touches move 0 1 1 0 2 2", "s.txt:1: touches: finger 0 appears twice"},
        {"touches up 99 1 1",
         "s.txt:1: touches: finger id '99' must be a whole number from 0 to 31"},
        {"drag 1 2 3", "s.txt:1: drag: missing y2"},
        {"drag 1 2 3 4 -1", "s.txt:1: drag: seconds must not be negative"},
        {"drag 1 2 3 4 1 0", "s.txt:1: drag: move count must be at least 1"},
        {"drag 1 2 3 4 1 2.5", "s.txt:1: drag: move count '2.5' is not a whole number"},
        {"drag 1 2 3 4 1 2 3", "s.txt:1: drag: unexpected argument '3'"},
        {"host", "s.txt:1: host: missing callback (scale, ad-available, video-shown)"},
        {"host scale", "s.txt:1: host: missing text"},
        {"host scale 1 2", "s.txt:1: host: unexpected argument '2'"},
        {"host banner", "s.txt:1: host: unknown callback 'banner' (expected scale, "
                        "ad-available or video-shown)"},
        {"host ad-available now", "s.txt:1: host: unexpected argument 'now'"},
        {"shot", "s.txt:1: shot: missing name"},
        {"back 1", "s.txt:1: back: unexpected argument '1'"},
        {"quit now", "s.txt:1: quit: unexpected argument 'now'"},
    };
    for (const Case& c : cases) {
        const auto parsed = Script::parse(c.text, "s.txt");
        ASSERT_TRUE(parsed.error) << c.text;
        EXPECT_EQ(parsed.error->text(), c.error);
        EXPECT_TRUE(parsed.script.commands().empty()) << c.text;
    }
}

// The monkey prints what it played as script lines: each must read back to the command
// it came from, or a failing run could not be replayed.
TEST(Script, CommandsWrittenAsLinesReadBackTheSame) {
    for (const char* text : {"wait 0.5",
                             "frames 7",
                             "down 1.25 -3 4",
                             "move 1e12 0.1 31",
                             "up 0 0",
                             "cancel 2",
                             "touches down 0 1 2 5 3.5 4",
                             "touches cancel 1 -3e38 3e38",
                             "tap 398 236",
                             "drag 300 167 385 552 0.5 12",
                             "drag 1 2 3 4 0.11666 7",
                             "drag 0 0 1 1 0 3",
                             "back",
                             "pause",
                             "resume",
                             "surface-lost",
                             "host scale -99999",
                             "host ad-available",
                             "host video-shown",
                             "shot title-1",
                             "dump",
                             "quit"}) {
        SCOPED_TRACE(text);
        const ScriptCommand c = only(text);
        const ScriptCommand again = only(Script::line(c));
        // A wait is written as its frame count, so "wait 0.5" comes back as a Frames command of
        // 30. The other kinds keep their own.
        EXPECT_EQ(again.kind, c.kind == CommandKind::Wait ? CommandKind::Frames : c.kind);
        // A drag is written with seconds, which have to round up to the same count. 0.11666 * 60 =
        // 6.9996 gives 7 frames, and the seconds written for 7 must not come back as 8.
        EXPECT_EQ(again.frames, c.frames);
        // Exact equality on purpose: values such as 0.1 must be written with enough digits to read
        // back as the same number.
        EXPECT_EQ(again.x, c.x);
        EXPECT_EQ(again.y, c.y);
        EXPECT_EQ(again.x2, c.x2);
        EXPECT_EQ(again.y2, c.y2);
        EXPECT_EQ(again.moves, c.moves);
        EXPECT_EQ(again.finger, c.finger);
        EXPECT_EQ(again.phase, c.phase);
        ASSERT_EQ(again.fingers.size(), c.fingers.size());
        for (std::size_t i = 0; i < c.fingers.size(); ++i) {
            EXPECT_EQ(again.fingers[i].id, c.fingers[i].id);
            EXPECT_EQ(again.fingers[i].x, c.fingers[i].x);
            EXPECT_EQ(again.fingers[i].y, c.fingers[i].y);
        }
        EXPECT_EQ(again.text, c.text);
    }
}

TEST(Script, ShotNamesCannotLeaveTheShotsFolder) {
    // Either kind of slash, a leading dot and a wildcard are refused. A dot inside the name is
    // allowed, as in title-1.after_tap above.
    for (const char* name : {"../x", "/etc/x", "a/b", ".hidden", "..", "a\\b", "x*"}) {
        const auto parsed = Script::parse(std::string("shot ") + name, "s.txt");
        ASSERT_TRUE(parsed.error) << name;
        EXPECT_NE(parsed.error->message.find("must be a plain file name"), std::string::npos);
    }
}

TEST(Script, ABadLateLineFailsTheWholeScript) {
    std::string text;
    for (int i = 0; i < 39; ++i) {
        text += "tap 1 2\n";
    }
    text += "wait -1\n";
    const auto parsed = Script::parse(text, "long.txt");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->text(), "long.txt:40: wait: seconds must not be negative");
    EXPECT_TRUE(parsed.script.commands().empty());
}

} // namespace
} // namespace engine::headless
