#pragma once

struct HairClipping;

namespace engine {
class ParticleSystem;
}

// The particle system that shows one clipping: a snow-type system of one bit of hair with
// the clipping's picture, falling from the blade for about two seconds and then removing
// itself. Autoreleased; the caller adds it to the scene.
engine::ParticleSystem* makeClippingsParticle(const HairClipping& clipping);
