#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class Node;

// Draws a scene into a PNG file, for the runner's `shot` command. Provided by a backend
// that can draw offscreen (the desktop front end); a headless run without one writes no
// pictures and says so.
class FrameCapture {
public:
    virtual ~FrameCapture() = default;

    // Draws `scene` as it stands at `framePixels` and writes `pngPath`. Returns false with
    // `error` set when nothing could be written.
    virtual bool capture(Node* scene, const Size& framePixels, const std::string& pngPath,
                         std::string& error) = 0;
    // Draws `scene` as it stands at `framePixels` and keeps nothing: how the monkey makes
    // the renderer work on whatever the game holds. False, with `error` set, when nothing
    // could be drawn.
    virtual bool draw(Node* scene, const Size& framePixels, std::string& error) {
        (void)scene;
        (void)framePixels;
        error = "this backend draws only into files";
        return false;
    }
};

} // namespace engine
