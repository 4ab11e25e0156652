#pragma once

#include "engine/core/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"

#include <optional>
#include <string>

namespace engine {

class Texture2D;

// A node that emits and moves particles (see ParticleEmitter) while it is in the running
// scene; it pauses with its scene. Particles are drawn by the renderer from `particles()`
// and the texture; the node's own content size stays 0.
//
// Lifecycle: a system with a finite duration stops emitting after it and, once its last
// particle has died, removes itself from its parent (unless auto-remove is switched off).
// The first time a system enters the running scene it journals a `particle` event with
// its file, position and z-order.
class ParticleSystem : public Node {
public:
    // A system described by a particle file found through the asset paths. A missing or
    // unreadable file gives an empty system (no particles, not active, stays in its parent)
    // and one warning. Unusable values in a readable file keep their defaults, with one
    // warning naming them.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    // Flakes falling from the top of the window with a slight wind, white, long-lived,
    // `particleCount` of them alive at most; runs forever. Its texture is a soft dot made in
    // memory; set another with setTexture.
    static ParticleSystem* createSnow(int particleCount);

    // --- running ---------------------------------------------------------------------
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    // Removes every particle and emits again from the start of the duration.
    void resetSystem();
    bool isActive() const { return m_emitter.isActive(); }
    // Not emitting and no particle left.
    bool isFinished() const { return m_emitter.isFinished(); }
    // Default: on for a finite duration, off for a system that runs forever.
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const;

    // --- emission --------------------------------------------------------------------
    std::size_t particleCount() const { return m_emitter.particleCount(); }
    // Capacity (clamped to 0 .. ParticleConfig::kMaxParticlesLimit).
    void setTotalParticles(int total) { m_emitter.setTotalParticles(total); }
    int getTotalParticles() const { return m_emitter.totalParticles(); }
    // Particles per second.
    void setEmissionRate(float perSecond) { m_emitter.setEmissionRate(perSecond); }
    float getEmissionRate() const { return m_emitter.emissionRate(); }
    // Seconds from the (re)start; negative = forever.
    void setDuration(float seconds) { m_emitter.setDuration(seconds); }
    float getDuration() const { return m_emitter.duration(); }
    // Applies to particles emitted from now on; those alive keep the space they were
    // born in.
    void setPositionType(PositionType type) { m_emitter.config().positionType = type; }
    PositionType getPositionType() const { return m_emitter.config().positionType; }
    void setGravity(const Vec2& gravity) { m_emitter.config().gravity = gravity; }
    const Vec2& getGravity() const { return m_emitter.config().gravity; }
    // Everything else that shapes new particles (speed, life, sizes, colours ...).
    ParticleConfig& config() { return m_emitter.config(); }
    const ParticleConfig& config() const { return m_emitter.config(); }

    // --- drawing ---------------------------------------------------------------------
    const BlendFunc& getBlendFunc() const { return m_emitter.config().blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_emitter.config().blendFunc = blend; }
    // May be null (no picture): the renderer then draws nothing.
    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture) { m_texture = texture; }
    // The particle file the system was made from; empty for systems made in code.
    const std::string& file() const { return m_file; }

    // Live particles: index i < particleCount() of each array. Offsets (x, y) are from
    // each particle's origin; particlePosition gives the point in this node's space.
    const ParticleArrays& particles() const { return m_emitter.particles(); }
    // Maps a particle's origin into this node's space (it depends on the position type
    // and where the system is now): position = (x, y) + originToNode.apply(origin).
    AffineTransform originToNodeTransform() const;
    Vec2 particlePosition(std::size_t i) const;

    // --- node ------------------------------------------------------------------------
    void update(float dt) override;
    void onEnter() override;
    const char* typeName() const override { return "ParticleSystem"; }

protected:
    explicit ParticleSystem(const ParticleConfig& config);

private:
    static ParticleSystem* make(const ParticleConfig& config);
    Vec2 emissionOrigin() const;

    ParticleEmitter m_emitter;
    RefPtr<Texture2D> m_texture;
    std::string m_file;
    std::optional<bool> m_autoRemove;
    bool m_journaled = false;
};

} // namespace engine
