/*
 * Chooses between an installed pack and the build's own by looking at the disk.
 */
#include "platform/headless/PackLocation.h"

#include <system_error>

namespace engine::headless {

namespace fs = std::filesystem;

std::string PackLocation::choose(const fs::path& executable, const std::string& installedRelative,
                                 const std::string& buildPack) {
    if (executable.empty() || installedRelative.empty()) {
        return buildPack;
    }
    // /opt/bin/salon with ../share/salon gives /opt/share/salon; the ".." is removed textually,
    // without following links.
    const fs::path installed = (executable.parent_path() / installedRelative).lexically_normal();
    std::error_code ec;
    // With an error_code a failed lookup returns false instead of throwing, so it falls back to
    // buildPack.
    return fs::is_directory(installed, ec) ? installed.string() : buildPack;
}

fs::path PackLocation::thisProgram() {
    // Linux names the binary itself here, whichever link or relative path started it.
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

} // namespace engine::headless
