#pragma once

#include <cstdint>
#include <string>

namespace engine::headless {

enum class CommandKind {
    Wait,   // seconds
    Frames, // count
    Down,
    Move,
    Up,
    Cancel,
    Tap,
    Drag,
    Back,
    Pause,
    Resume,
    SurfaceLost,
    HostScale,
    HostAdAvailable,
    HostVideoShown,
    Shot,
    Dump,
    Quit,
};

// One parsed script line. Coordinates are design points (768 by 1024); only the fields
// of the command's kind are meaningful.
struct ScriptCommand {
    CommandKind kind = CommandKind::Quit;
    int line = 0; // 1-based line in the script

    // Frames to advance: `wait` (already rounded up to whole frames), `frames`, and the
    // length of a `drag`.
    std::uint64_t frames = 0;

    // down/move/up/tap, and the start of a drag.
    double x = 0, y = 0;
    // The end of a drag, and its number of moves.
    double x2 = 0, y2 = 0;
    unsigned moves = 0;

    // `host scale` text, or the `shot` name.
    std::string text;
};

} // namespace engine::headless
