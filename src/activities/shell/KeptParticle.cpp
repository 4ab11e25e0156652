#include "activities/shell/KeptParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete

namespace kept_particle {

engine::ParticleSystem* create(const std::string& file) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    system->setAutoRemoveOnFinish(false);
    return system;
}

void wake(engine::ParticleSystem* system) {
    // An empty system (its file was unusable) stays as it is.
    if (system && system->isFinished() && system->getTotalParticles() > 0) {
        system->resetSystem();
    }
}

} // namespace kept_particle
