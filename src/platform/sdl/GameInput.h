#pragma once

#include "platform/launch/HostEntryPoints.h"
#include "platform/sdl/InputTranslator.h"

namespace engine {
class Director;
class Renderer;
} // namespace engine

namespace engine::sdl {

// What every front end on SDL's events does with them alike: fingers (dropped while in the
// background) and the back key go to the director, the host's callbacks to the host, and
// the host's pause and resume are entered once each way. A lost surface re-runs the
// renderer initialisation (the second kind of it invalidates the renderer's cache; the
// scene carries on), or without one drops the renderer's device objects.
class GameInput {
public:
    enum class Outcome {
        Handled,
        Resumed,      // back from the background: the front end restarts its clock
        SurfaceReset, // the front end's last frame is gone too
        NotMine,      // Shot and Quit: the front end's own
    };

    GameInput(const headless::HostEntryPoints& host, int frameWidth, int frameHeight)
        : m_host(host), m_frameWidth(frameWidth), m_frameHeight(frameHeight) {}

    Outcome apply(const InputAction& action, Director& director, Renderer& renderer);
    bool background() const { return m_background; }

private:
    const headless::HostEntryPoints& m_host;
    int m_frameWidth;
    int m_frameHeight;
    bool m_background = false;
};

} // namespace engine::sdl
