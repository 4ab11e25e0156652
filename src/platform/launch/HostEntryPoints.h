#pragma once

#include <functional>
#include <string>

namespace engine::headless {

// The game's entry points that a host calls: the runner plays the host through these.
// `main` fills them from the game; tests may fill only what they need (an empty entry is
// skipped).
struct HostEntryPoints {
    // The rendering surface exists (first call) or was recreated (later calls); pixels.
    std::function<void(int width, int height)> rendererInit;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The host's callbacks.
    std::function<void(const std::string& text)> scaleMyView;
    std::function<void()> adAvailable;
    std::function<void()> adVideoShown;
};

} // namespace engine::headless
