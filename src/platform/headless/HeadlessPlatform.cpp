/*
 * Fills in only the asset folders of a default platform, moving the list in.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace engine {

Platform HeadlessPlatform::create(std::vector<std::string> assetPaths) {
    Platform platform;
    platform.assetPaths = std::move(assetPaths);
    return platform;
}

} // namespace engine
