#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::headless {

// The folders a run looks its files up in: the player's --assets folder first, then the
// build's placeholder pack.
struct AssetFolders {
    std::vector<std::string> paths;
    // Set when --assets names something that is not a folder; the run must not start.
    std::optional<std::string> error;

    // `warn` receives one line when the placeholder pack is missing or empty: without it
    // every picture and sound the art folder lacks is missing too, and the game shows a
    // black screen.
    static AssetFolders resolve(const std::string& assetsDir, const std::string& defaultPack,
                                const std::function<void(const std::string&)>& warn);
};

} // namespace engine::headless
