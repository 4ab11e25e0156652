// The runner's script reader on arbitrary bytes: never a crash, a hang or unbounded memory;
// a refused script names a line and runs nothing, and an accepted one, written back as
// lines, reads back to the same commands (what the monkey's replay relies on).
#include "platform/headless/Script.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool ok) {
    if (!ok) {
        std::abort();
    }
}

bool same(const engine::headless::ScriptCommand& a, const engine::headless::ScriptCommand& b) {
    using engine::headless::CommandKind;
    const bool kind =
        a.kind == b.kind || (a.kind == CommandKind::Wait && b.kind == CommandKind::Frames);
    bool fingers = a.fingers.size() == b.fingers.size();
    for (std::size_t i = 0; fingers && i < a.fingers.size(); ++i) {
        fingers = a.fingers[i].id == b.fingers[i].id && a.fingers[i].x == b.fingers[i].x &&
                  a.fingers[i].y == b.fingers[i].y;
    }
    return kind && fingers && a.frames == b.frames && a.x == b.x && a.y == b.y && a.x2 == b.x2 &&
           a.y2 == b.y2 && a.moves == b.moves && a.finger == b.finger && a.phase == b.phase &&
           a.text == b.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::headless::Script;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Script::Parsed parsed = Script::parse(text, "fuzz.txt");
    if (parsed.error) {
        require(parsed.error->line >= 1 && !parsed.error->message.empty());
        require(parsed.script.commands().empty());
        return 0;
    }
    std::string lines;
    for (const auto& c : parsed.script.commands()) {
        require(c.frames <= engine::headless::kMaxScriptFrames);
        lines += Script::line(c) + "\n";
    }
    const Script::Parsed again = Script::parse(lines, "again.txt");
    require(!again.error);
    require(again.script.commands().size() == parsed.script.commands().size());
    for (std::size_t i = 0; i < again.script.commands().size(); ++i) {
        require(same(parsed.script.commands()[i], again.script.commands()[i]));
    }
    return 0;
}
