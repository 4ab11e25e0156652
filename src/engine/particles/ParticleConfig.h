#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class EmitterType { Gravity = 0, Radius = 1 };

// Which space live particles belong to once emitted:
// Free     - the world: moving the system leaves emitted particles where they are;
// Relative - the system's parent: moving the system's parent carries them along;
// Grouped  - the system itself: they follow every move of the system.
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

// OpenGL blend factors, kept as their GL enum values so the renderer can map them.
struct BlendFunc {
    unsigned src = 1;     // GL_ONE
    unsigned dst = 0x303; // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc&) const = default;
};

// Everything that describes a particle system, as read from a particle file or set in code.
// Units: seconds, points, degrees, colour components 0..1. A key missing from a file keeps
// the default below; variances are symmetric (value +- variance).
struct ParticleConfig {
    static constexpr int kMaxParticlesLimit = 10000;
    // Largest particle size (and size variance) a file may ask for, in points: half the
    // design screen's height. Larger ones only cost fill and cover the screen anyway.
    static constexpr float kMaxParticleSize = 512.f;
    static constexpr float kForever = -1.f;

    int maxParticles = 0;      // 0 .. kMaxParticlesLimit
    float duration = kForever; // seconds of emission; negative = forever
    EmitterType emitterType = EmitterType::Gravity;
    PositionType positionType = PositionType::Free;

    float particleLifespan = 1.f;
    float particleLifespanVariance = 0.f;
    float angle = 0.f; // direction of emission, degrees counter-clockwise from +x
    float angleVariance = 0.f;

    // Gravity emitter.
    float speed = 0.f;
    float speedVariance = 0.f;
    Vec2 gravity;
    float radialAcceleration = 0.f;
    float radialAccelVariance = 0.f;
    float tangentialAcceleration = 0.f;
    float tangentialAccelVariance = 0.f;

    // Radius emitter: particles circle the source, the radius going from max to min.
    float maxRadius = 0.f;
    float maxRadiusVariance = 0.f;
    float minRadius = 0.f;
    float rotatePerSecond = 0.f;
    float rotatePerSecondVariance = 0.f;

    // Where the designer placed the emitter; becomes the system's initial position.
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;

    float startParticleSize = 0.f;
    float startParticleSizeVariance = 0.f;
    float finishParticleSize = -1.f; // -1: keeps its start size
    float finishParticleSizeVariance = 0.f;

    Color4F startColor;
    Color4F startColorVariance{0.f, 0.f, 0.f, 0.f};
    Color4F finishColor;
    Color4F finishColorVariance{0.f, 0.f, 0.f, 0.f};

    float rotationStart = 0.f; // degrees, clockwise
    float rotationStartVariance = 0.f;
    float rotationEnd = 0.f;
    float rotationEndVariance = 0.f;

    BlendFunc blendFunc;

    std::string textureFileName;
    // PNG bytes of an image embedded in the file (already unpacked), empty when none.
    std::vector<std::uint8_t> textureImageData;

    // Particles born per second: enough to keep maxParticles alive over one lifespan.
    float emissionRate() const {
        return particleLifespan > 0.f ? static_cast<float>(maxParticles) / particleLifespan
                                      : static_cast<float>(maxParticles);
    }
};

} // namespace engine
