#pragma once

namespace engine::sdl {

// Whether the window's frame loop must present after its turn: when a frame drawn since
// the last present changed the picture, or the window lost what it showed (exposed,
// resized, the device reset, back from the background). A frame the renderer reports
// unchanged is drawn but needs no present; with several frames drawn in one turn, any
// changed one makes the present needed.
class PresentGate {
public:
    // A frame was drawn; `unchanged`: the renderer reports the same picture as before it.
    void frameDrawn(bool unchanged) { m_needed = m_needed || !unchanged; }
    // What the window shows is gone or stale: the next turn presents whatever is drawn.
    void windowLost() { m_needed = true; }
    // Whether to present now; once told yes, the present is taken as done.
    bool takePresent() {
        const bool needed = m_needed;
        m_needed = false;
        return needed;
    }

private:
    bool m_needed = true; // the window starts empty
};

} // namespace engine::sdl
