#include "activities/hair_salon/HairClippingsParticle.h"

#include "activities/hair_salon/HairClippings.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/TextureCache.h"

engine::ParticleSystem* makeClippingsParticle(const HairClipping& clipping) {
    engine::ParticleSystem* system = engine::ParticleSystem::createSnow(1);
    engine::ParticleConfig& c = system->config();
    // Not the snow's sky-wide source and long life: one bit at the blade, soon gone.
    c.sourcePositionVariance = {hair_clippings::kSpread, hair_clippings::kSpread};
    c.particleLifespan = hair_clippings::kLifeSeconds;
    c.particleLifespanVariance = 0.f;
    system->setDuration(hair_clippings::kEmitSeconds);
    // The one bit leaves at once rather than after the snow's slow trickle.
    system->setEmissionRate(60.f);
    system->setAutoRemoveOnFinish(true);
    system->setGravity(clipping.gravity);
    system->setPosition(clipping.position);
    system->setScale(clipping.scale);
    if (clipping.picture) {
        system->setTexture(engine::Engine::current().textureCache().addImage(clipping.picture));
    }
    return system;
}
