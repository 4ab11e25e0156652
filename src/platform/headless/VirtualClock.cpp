#include "platform/headless/VirtualClock.h"

#include "engine/director/Director.h"

#include <cmath>

namespace engine {

std::uint64_t VirtualClock::framesFor(double seconds) {
    if (!(seconds > 0.0)) {
        return 0;
    }
    // 0.5 s is 30 frames, not 31 because 0.5 * 60 came out a hair above 30.
    return static_cast<std::uint64_t>(std::ceil(seconds * 60.0 - 1e-9));
}

void VirtualClock::stepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames && !m_director.hasEnded(); ++i) {
        m_director.mainLoop(kFrameSeconds);
    }
}

} // namespace engine
