#pragma once

namespace engine {

class Node;

// Draws a node tree. The director calls it once a frame, after the scheduler tick, with
// the running scene. Backends that do not draw (headless runs, tests) install none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawScene(Node* scene) = 0;
    // The graphics context was lost and recreated: cached device state must be rebuilt.
    virtual void invalidateDeviceObjects() {}
    // Whether the last drawScene left the target showing exactly the picture the one
    // before it left, so a window need not be presented again. False when not known.
    virtual bool lastFrameUnchanged() const { return false; }
};

} // namespace engine
