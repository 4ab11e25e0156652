#pragma once

#include "platform/launch/HostEntryPoints.h"
#include "platform/launch/RunOptions.h"

#include <string>

namespace engine::web {

// The game in a browser page: `salon` built with emscripten, without --headless.
//
// The page's canvas is the window: SDL's browser backend gives its surface, the mouse and
// the touch screen (each finger with its own id), and the keys, and the game's software
// renderer draws into that surface as it does into a desktop window. The frame (--size,
// which the page takes from ?size=WxH) is the canvas's size; the page scales it to fit.
// The browser runs the frame loop: each animation frame steps the game in whole frames of
// the director's interval and returns. Escape, Backspace and the browser's back gesture are
// the back key; a hidden page (or one that lost focus) is the host's pause, shown again its
// resume.
//
// Services: Web Audio sound, settings kept in the browser's local storage, HTTP through the
// browser's fetch, the desktop host bridge (logs the host's methods), a message box drawn
// over the page. Returns only on an error before the loop starts (with the exit status);
// once started, the browser owns the loop.
int runBrowser(const headless::RunOptions& options, const headless::HostEntryPoints& host,
               const std::string& defaultAssets);

} // namespace engine::web
