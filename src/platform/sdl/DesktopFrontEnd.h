#pragma once

#include "platform/launch/HostEntryPoints.h"
#include "platform/launch/RunOptions.h"

#include <string>

namespace engine::sdl {

// The game in a window: `salon` without --headless.
//
// The frame (--size, default 768 by 1024) is the surface the game lays itself out on; the
// window shows it scaled down to fit the display when it is larger. Real time is measured
// and the game stepped in whole frames of the director's interval, sleeping in between.
// Mouse and touch become fingers; Escape, Backspace and the Android back key are the back
// key; F1 to F4 fire the host's callbacks and F12 saves a picture (see keyHelp). Losing
// focus or being minimised is the host's pause (enter background; the frame loop stops),
// coming back its resume. A lost render device re-runs the renderer initialisation.
//
// Services: SDL_mixer audio, settings in --data-dir or $XDG_DATA_HOME/salon (else
// ~/.local/share/salon), the desktop host bridge (logs the host's methods as debug lines),
// SDL's message box. The host's back operation, which the game asks for on the back key of
// its splash and title, leaves like a phone's back button: settings flushed, sound faded
// out, exit status 0 (as does closing the window). Standard error shows warnings and
// errors unless --log asks for more. Returns the process exit status.
int runDesktop(const headless::RunOptions& options, const headless::HostEntryPoints& host,
               const std::string& defaultAssets);

// The window's options and keys, for --help.
std::string desktopUsage(const std::string& program);

} // namespace engine::sdl
