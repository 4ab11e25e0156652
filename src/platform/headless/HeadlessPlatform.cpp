#include "platform/headless/HeadlessPlatform.h"

namespace headless {

engine::Platform HeadlessPlatform::create(std::vector<std::string> assetPaths) {
    engine::Platform platform;
    platform.assetPaths = std::move(assetPaths);
    return platform;
}

} // namespace headless
