#pragma once

#include <cstdint>

namespace engine {

class Director;

// Drives the director with exact frames of 1/60 s; no wall clock is ever read.
class VirtualClock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit VirtualClock(Director& director) : m_director(director) {}

    // Whole frames covering `seconds`, rounded up (0 for none or less).
    static std::uint64_t framesFor(double seconds);

    void stepFrames(std::uint64_t frames);
    void stepSeconds(double seconds) { stepFrames(framesFor(seconds)); }

private:
    Director& m_director;
};

} // namespace engine
