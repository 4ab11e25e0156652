#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::headless {

enum class CommandKind {
    Wait,   // seconds
    Frames, // count
    Down,
    Move,
    Up,
    Cancel,
    Touches, // one event set of several fingers in one phase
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

// Finger ids a script may use, as on Android (pointer ids 0 to 31).
inline constexpr int kMaxFingerId = 31;

// One finger of a `touches` event set.
struct ScriptFinger {
    int id = 0;
    double x = 0, y = 0;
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
    // The finger of down/move/up/cancel (0 when not given).
    int finger = 0;
    // `touches`: the phase (Down, Move, Up or Cancel) and its fingers, each id once.
    CommandKind phase = CommandKind::Down;
    std::vector<ScriptFinger> fingers;
    // The end of a drag, and its number of moves.
    double x2 = 0, y2 = 0;
    unsigned moves = 0;

    // `host scale` text, or the `shot` name.
    std::string text;
};

} // namespace engine::headless
