/*
 * Builds a list of frames from the texture cache, or from another animation's frames backwards,
 * and hands out the result autoreleased.
 */
#include "engine/actions/Animation.h"

#include "engine/core/EngineContext.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {

Animation* Animation::create(const std::vector<std::string>& files, float delayPerFrame) {
    std::vector<RefPtr<Texture2D>> frames;
    frames.reserve(files.size());
    TextureCache& cache = EngineContext::current().textureCache();
    for (const std::string& file : files) {
        // A skipped file also shortens the animation: three names with one missing, at 0.1 s each,
        // give two frames and 0.2 s.
        if (Texture2D* texture = cache.addImage(file)) {
            frames.emplace_back(texture);
        }
    }
    auto* animation = new Animation(std::move(frames), delayPerFrame);
    animation->autorelease();
    return animation;
}

Animation::Animation(std::vector<RefPtr<Texture2D>> frames, float delayPerFrame)
    : m_frames(std::move(frames)), m_delay(std::max(delayPerFrame, 0.f)) {}

Animation* Animation::reversed() const {
    // Copies the references, not the images, so both animations share the same textures.
    auto* animation =
        new Animation(std::vector<RefPtr<Texture2D>>(m_frames.rbegin(), m_frames.rend()), m_delay);
    animation->autorelease();
    return animation;
}

} // namespace engine
