#pragma once

#include "engine/core/Ref.h"
#include "engine/textures/Texture2D.h" // the frames it holds are released with it

#include <string>
#include <vector>

namespace engine {

// A frame animation: textures shown in order, each for the same delay. Frames are loaded
// through the engine's texture cache when the animation is made; a file that is missing or
// unreadable is left out (the cache logs its warning). Holds a reference to every frame.
class Animation : public Ref {
public:
    // Autoreleased. `delayPerFrame` in seconds; a negative delay counts as 0.
    static Animation* create(const std::vector<std::string>& files, float delayPerFrame);

    const std::vector<RefPtr<Texture2D>>& getFrames() const { return m_frames; }
    float getDelayPerFrame() const { return m_delay; }
    // Frames times delay.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

    // The same frames in reverse order. Autoreleased.
    Animation* reversed() const;

protected:
    Animation(std::vector<RefPtr<Texture2D>> frames, float delayPerFrame);

private:
    std::vector<RefPtr<Texture2D>> m_frames;
    float m_delay;
};

} // namespace engine
