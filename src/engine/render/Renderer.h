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
};

} // namespace engine
