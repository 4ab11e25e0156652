#pragma once

#include <string>

namespace engine {
class ParticleSystem;
}

// Particle systems a scene keeps for the whole visit and moves about: a tool's water,
// mist, drips, smoke or steam, parked while the tool rests. The scene holds them through
// an engine::WeakPtr.
namespace kept_particle {

// The system of `file` (an empty one when the file is unusable), autoreleased, not yet
// added anywhere. Whatever duration the file gives it, it never removes itself: it stays
// the scene's until the scene goes.
engine::ParticleSystem* create(const std::string& file);

// For a tool coming into use: a system whose duration has run out starts over, so the
// water flows each time the shower is picked up. One still emitting goes on as it is.
// Null is ignored.
void wake(engine::ParticleSystem* system);

} // namespace kept_particle
