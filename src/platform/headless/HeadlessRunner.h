#pragma once

#include "platform/headless/HostEntryPoints.h"
#include "platform/headless/RunOptions.h"

#include <string>

namespace engine {
class FrameCapture;
}

namespace engine::headless {

// `salon --headless`: the whole game on the virtual clock, with recording services, a
// journal and a script playing the host and the player.
class HeadlessRunner {
public:
    struct Setup {
        HostEntryPoints host;
        // The built-in asset pack, searched after --assets.
        std::string defaultAssets;
        // May be null: `shot` then writes nothing and says so.
        FrameCapture* capture = nullptr;
    };

    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kCannotRun = 1; // script, journal or data folder unusable
    static constexpr int kBadInput = 2;  // malformed script or option value

    // Reads and checks the whole script, then runs it. Messages go to standard error.
    static int run(const RunOptions& options, Setup setup);
};

} // namespace engine::headless
