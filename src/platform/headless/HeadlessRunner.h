#pragma once

#include "platform/launch/HostEntryPoints.h"
#include "platform/launch/RunOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class FrameCapture;
class HttpClient;
} // namespace engine

namespace engine::headless {

// `salon --headless`: the whole game on the virtual clock, with recording services, a
// journal and a script playing the host and the player.
//
// - The script is read and checked in full first: a malformed line anywhere ends the run
//   with "FILE:LINE: message" and status 2 before anything has run or been journaled, as
//   does a script or journal path that is not a file (a folder; a pipe or socket, which
//   could block the run forever: pipes go through '-'). A script that cannot be read (a
//   missing file, more than kMaxScriptBytes) ends it with status 1, as does a journal that
//   cannot be opened or written (a full disk) and a `shot` whose picture cannot be written
//   (the run stops there, as for the journal).
// - The run starts as a host does: the surface is created (renderer initialisation at
//   --size) and one frame runs, so the first script command sees the first screen.
// - Frames: `wait`/`frames` as asked; `down`, `move`, `up`, `cancel` one each; `tap` two
//   (down, up); `drag` one for the down, its moves spread over S seconds with at least a
//   frame each, one for the up. `back`, `pause`, `resume`, `surface-lost`, the `host`
//   callbacks, `shot` and `dump` take none: what they queue shows in the next frame.
// - Instead of a script, --monkey N plays N random events (Monkey) and --soak MINUTES
//   soaks every activity (Soak); a failed check ends the run with status 3.
// - Stored settings live under --data-dir (settings.json); without it in a fresh folder
//   under the system's temporary folder, removed after the run, so a scripted run never
//   reads or changes the player's own settings.
// - Services: recording audio, host bridge and message box, the file settings store, the
//   HTTP client Setup makes (none: no network); assets from --assets, then the built-in pack. Both
//   random sources are seeded with --seed (default 1), so a run repeats exactly.
// - With a journal every engine log line is a `log` event; without one the log goes to
//   standard error. `shot` needs a FrameCapture; without one it writes nothing, says so on
//   standard error and in the log, and the run goes on (a build without pictures).
class HeadlessRunner {
public:
    struct Setup {
        HostEntryPoints host;
        // The built-in asset pack, searched after --assets.
        std::string defaultAssets;
        // May be null: `shot` then writes nothing and says so.
        FrameCapture* capture = nullptr;
        // Makes the run's HTTP client; without it the engine's stand-in never sends.
        std::function<std::unique_ptr<HttpClient>()> http;
    };

    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kCannotRun = 1;   // script, journal, shot or data folder unusable
    static constexpr int kBadInput = 2;    // malformed script, option value or path kind
    static constexpr int kCheckFailed = 3; // a monkey or soak check failed

    // Reads and checks the whole script, then runs it. Messages go to standard error.
    static int run(const RunOptions& options, Setup setup);
};

} // namespace engine::headless
