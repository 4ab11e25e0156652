/*
 * Keeps at most kMax clipping particle systems in a ring of weak pointers, where each new one
 * takes the place of the oldest.
 */
#include "activities/hair_salon/FallingClippings.h"

#include "activities/hair_salon/HairClippingsParticle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete

void FallingClippings::shed(engine::Node* scene, const HairClipping& clipping, int z) {
    engine::WeakPtr<engine::ParticleSystem>& slot = m_systems[m_next];
    // The oldest makes room, unless it has gone by itself already.
    if (engine::ParticleSystem* oldest = slot.get()) {
        oldest->removeFromParent();
    }
    engine::ParticleSystem* system = makeClippingsParticle(clipping);
    scene->addChild(system, z);
    slot = system;
    // After kMax calls the index wraps to 0, so m_next points at the oldest entry again.
    m_next = (m_next + 1) % kMax;
}

std::size_t FallingClippings::count() const {
    std::size_t n = 0;
    for (const auto& s : m_systems) {
        // A system already taken out of its parent but still referenced elsewhere is not counted.
        n += s.get() && s->getParent() ? 1 : 0;
    }
    return n;
}
