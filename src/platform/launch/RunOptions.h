#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::headless {

// How resized and turned pictures are sampled: the nearest pixel, or the four around it
// blended.
enum class ScaleQuality { Nearest, Linear };

// What the command line asks for. Empty paths mean "not given".
struct RunOptions {
    bool headless = false;
    bool help = false;

    // Window (surface) size in pixels.
    int width = 768;
    int height = 1024;

    std::string scriptPath;  // "-" reads standard input; empty runs no commands
    std::string journalPath; // "-" writes to standard output; empty writes no journal
    std::string shotsDir;    // empty: the current folder
    std::string assetsDir;   // searched before the default pack
    std::string dataDir;     // empty: a fresh temporary folder, removed after the run

    // Non-empty: instead of playing a script, write pictures of every scene transition and
    // grid effect into this folder.
    std::string demoTransitionsDir;

    // Lowest level of the log lines written to standard error (the journal, when there is
    // one, takes every line); empty when not given: warnings and errors.
    std::optional<LogLevel> logLevel;

    // Seeds both random sources (and the monkey's); fixed by default so runs repeat.
    std::uint32_t seed = 1;

    // Instead of a script: this many monkey events (0: none), or a soak of this many
    // simulated minutes in each activity (0: none).
    std::uint64_t monkeyEvents = 0;
    std::uint64_t soakMinutes = 0;

    // Every frame of a script (the monkey's drawn frames) drawn keeping what can be kept and
    // drawn whole, and the run fails where the two differ.
    bool frameCheck = false;

    // The window's F12 also saves what the window itself drew, read back from its
    // renderer, beside the frame's picture: a GPU renderer's frames can then be checked
    // against the game's own drawing of the same moment.
    bool windowShots = false;

    // The window's and the headless pictures' sampling; linear by default, as the window
    // has always asked, so a headless shot shows what a player sees.
    ScaleQuality scaleQuality = ScaleQuality::Linear;
    // Whether --scale-quality was given (it then outranks SDL_RENDER_SCALE_QUALITY).
    bool scaleQualityGiven = false;
};

} // namespace engine::headless
