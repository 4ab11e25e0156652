#pragma once

#include "platform/headless/ScriptCommand.h"
#include "platform/headless/ScriptError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

// A runner script: one command a line, `#` starts a comment, blank lines are ignored, and
// a UTF-8 byte-order mark at the very start (as some editors write) is skipped.
// The whole text is checked before anything runs, so a bad line late in a script fails
// the run before its first command. Commands after `quit` are checked too, then ignored.
class Script {
public:
    struct Parsed;

    // `fileName` only labels errors ("<stdin>" for standard input).
    static Parsed parse(std::string_view text, const std::string& fileName);

    const std::vector<ScriptCommand>& commands() const { return m_commands; }

    // The script line that parses back to `command` (numbers written so they read back
    // exactly); what the monkey prints of the events it played.
    static std::string line(const ScriptCommand& command);

private:
    std::vector<ScriptCommand> m_commands;
};

// The parse result: `error` is set for the first malformed line; `script` then holds
// nothing.
struct Script::Parsed {
    Script script;
    std::optional<ScriptError> error;
};

// Largest script the runner reads (a few hundred thousand lines); a longer one, or an
// endless source such as /dev/zero, is refused with an error.
inline constexpr std::size_t kMaxScriptBytes = std::size_t(16) << 20;

// Longest wait a script may ask for, in frames (a little over 19 days of virtual time):
// keeps the count well inside integer range.
inline constexpr std::uint64_t kMaxScriptFrames = 100'000'000;

} // namespace engine::headless
