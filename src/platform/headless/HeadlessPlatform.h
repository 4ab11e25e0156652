#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace engine {

// Builds the platform of a headless run: no window, no renderer, the given asset folders
// (searched in order). Services it leaves empty get the engine's quiet stand-ins.
class HeadlessPlatform {
public:
    static Platform create(std::vector<std::string> assetPaths);
};

} // namespace engine
