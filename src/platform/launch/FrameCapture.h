#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

class Node;
struct Image;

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
    // Draws `scene` at `framePixels` twice, as a window would (keeping what it can of the
    // frame drawn before by this same call) into `kept`, and drawing everything into
    // `whole`: for the frame check. False, with `error` set, when it cannot.
    virtual bool drawBothWays(Node* scene, const Size& framePixels, Image& kept, Image& whole,
                              std::string& error) {
        (void)scene;
        (void)framePixels;
        (void)kept;
        (void)whole;
        error = "this backend cannot draw a frame two ways";
        return false;
    }
    // Draws `scene` at `framePixels` into `frame` through the platform's own renderer
    // instead of the game's drawing (SDL's software renderer): what the frame check
    // measures the game's pictures against. False when there is none.
    virtual bool drawReference(Node* scene, const Size& framePixels, Image& frame) {
        (void)scene;
        (void)framePixels;
        (void)frame;
        return false;
    }
};

} // namespace engine
