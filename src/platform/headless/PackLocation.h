#pragma once

#include <filesystem>
#include <string>

namespace engine::headless {

// Which placeholder pack a program uses: an installed game finds its pack at a fixed place
// relative to its own binary (bin/../share/salon), so it works in any install prefix; a game
// run from its build folder uses the pack that build generated.
struct PackLocation {
    // The pack `installedRelative` (relative to the folder of `executable`) when that is a
    // folder, otherwise `buildPack`. An empty `executable` or `installedRelative` (the
    // program's file is unknown, or the build has no install layout) gives `buildPack`.
    static std::string choose(const std::filesystem::path& executable,
                              const std::string& installedRelative, const std::string& buildPack);

    // The running program's own file with links resolved; empty where the system does not
    // say.
    static std::filesystem::path thisProgram();
};

} // namespace engine::headless
