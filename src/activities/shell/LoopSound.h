#pragma once

class ActivityScene;

// A looping tool sound started once per stay inside an area: the first move inside
// starts it, every move outside stops all sound effects (as the end of a touch does).
// clear() forgets it without a sound, for a tool put back after the effects stopped.
class LoopSound {
public:
    constexpr explicit LoopSound(const char* file) : m_file(file) {}

    // One move, with the finger inside the area or not.
    void stay(ActivityScene& scene, bool inside);
    void clear() { m_on = false; }
    bool on() const { return m_on; }
    const char* file() const { return m_file; }

private:
    const char* m_file;
    bool m_on = false;
};
