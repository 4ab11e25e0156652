/*
 * Builds the ordered list of folders a run searches, or an error in its place. A bad assetsDir
 * ends the work at once with no paths, while the default pack is listed even when it is missing,
 * at the cost of a warning.
 */
#include "platform/launch/AssetFolders.h"

#include <filesystem>

namespace engine::headless {

namespace fs = std::filesystem;

AssetFolders AssetFolders::resolve(const std::string& assetsDir, const std::string& defaultPack,
                                   const std::function<void(const std::string&)>& warn) {
    AssetFolders folders;
    std::error_code ec;
    if (!assetsDir.empty()) {
        if (!fs::is_directory(assetsDir, ec)) {
            folders.error = "--assets '" + assetsDir + "' is not a folder";
            return folders;
        }
        folders.paths.push_back(assetsDir);
    }
    if (defaultPack.empty()) {
        return folders;
    }
    folders.paths.push_back(defaultPack);
    const bool present = fs::is_directory(defaultPack, ec) && !fs::is_empty(defaultPack, ec);
    if (!present && warn) {
        // The build folder is taken as the pack's parent: for out/pack the hint names out.
        const std::string build = fs::path(defaultPack).parent_path().string();
        warn("no asset pack in '" + defaultPack +
             "': pictures and sounds will be missing; build it with 'cmake --build " + build +
             " --target salon_assets'");
    }
    return folders;
}

} // namespace engine::headless
