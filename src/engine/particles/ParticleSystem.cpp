#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Random.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleFileParser.h"
#include "engine/particles/PngEncoder.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Uniform in [-1, 1] from the engine's seeded source, so scripted runs repeat exactly.
float engineVariance() {
    const std::uint32_t u = Engine::current().random().uniform32();
    return static_cast<float>(static_cast<double>(u) / 4294967295.0 * 2.0 - 1.0);
}

// Where a texture named inside a particle file is looked up: beside the file. The name
// comes from the file, so it may not climb out of the asset folders: an absolute path
// (designer tools often store one) or one with ".." keeps only its last component.
std::string textureNameFor(const std::string& particleFile, const std::string& textureName) {
    std::string name = textureName;
    std::replace(name.begin(), name.end(), '\\', '/');
    const bool absolute =
        !name.empty() && (name.front() == '/' || name.find(':') != std::string::npos);
    const bool climbs = ("/" + name + "/").find("/../") != std::string::npos;
    if (absolute || climbs) {
        name = name.substr(name.find_last_of('/') + 1);
    }
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    const std::size_t slash = particleFile.find_last_of('/');
    return slash == std::string::npos ? name : particleFile.substr(0, slash + 1) + name;
}

// A short tag for image bytes, so equal embedded images share one cache entry.
std::string contentKey(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const std::uint8_t b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "particle-image:%016llx:%zu", static_cast<unsigned long long>(h),
                  bytes.size());
    return buf;
}

Texture2D* textureFor(const std::string& particleFile, const ParticleConfig& config) {
    TextureCache& cache = Engine::current().textureCache();
    const std::string name = config.textureFileName.empty()
                                 ? std::string()
                                 : textureNameFor(particleFile, config.textureFileName);
    // A picture shipped beside the file wins over the copy embedded in it.
    if (!name.empty() && Engine::current().assetPaths().exists(name)) {
        return cache.addImage(name);
    }
    if (!config.textureImageData.empty()) {
        return cache.addImageData(contentKey(config.textureImageData), config.textureImageData);
    }
    // Neither: the cache reports the missing picture.
    return name.empty() ? nullptr : cache.addImage(name);
}

// A 32 x 32 white dot whose alpha falls off smoothly towards the rim.
Texture2D* snowFlakeTexture() {
    static const char* kKey = "engine:snow-flake";
    TextureCache& cache = Engine::current().textureCache();
    if (Texture2D* cached = cache.textureForKey(kKey)) {
        return cached;
    }
    constexpr int kSide = 32;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d =
                std::hypot(x + 0.5f - kSide / 2.f, y + 0.5f - kSide / 2.f) / (kSide / 2.f);
            const float t = std::clamp(1.f - d, 0.f, 1.f);
            rgba[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255.f * t * t * (3.f - 2.f * t)));
        }
    }
    return cache.addImageData(kKey, PngEncoder::encodeRgba(kSide, kSide, rgba));
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config) : m_emitter(config, engineVariance) {
    setDrawKind(DrawKind::ParticleSystem);
    setPosition(config.sourcePosition);
}

ParticleSystem* ParticleSystem::make(const ParticleConfig& config) {
    auto* system = new ParticleSystem(config);
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::string error;
    const std::vector<std::uint8_t> bytes =
        Engine::current().assetPaths().readFile(file, ParticleFileParser::kMaxFileBytes, &error);
    ParticleFileParser::Result parsed;
    if (!error.empty()) {
        parsed.error = error;
    } else if (bytes.empty()) {
        parsed.error = "empty file";
    } else {
        parsed = ParticleFileParser::parse(bytes.data(), bytes.size());
    }
    if (!parsed.ok) {
        logWarning("particle file \"%s\": %s; the system stays empty", file.c_str(),
                   parsed.error.c_str());
        ParticleSystem* empty = make(ParticleConfig{});
        empty->m_file = file;
        empty->m_emitter.stop();
        return empty;
    }
    // One warning for all that the file got wrong.
    const auto list = [](const std::vector<std::string>& keys) {
        std::string text;
        for (const std::string& k : keys) {
            text += (text.empty() ? "" : ", ") + k;
        }
        return text;
    };
    std::string problems;
    if (!parsed.badKeys.empty()) {
        problems = "unusable values for " + list(parsed.badKeys) + "; defaults used";
    }
    if (!parsed.clampedKeys.empty()) {
        problems += (problems.empty() ? "" : "; ") + std::string("values out of range for ") +
                    list(parsed.clampedKeys) + "; clamped";
    }
    if (!problems.empty()) {
        logWarning("particle file \"%s\": %s", file.c_str(), problems.c_str());
    }
    ParticleSystem* system = make(parsed.config);
    system->m_file = file;
    system->setTexture(textureFor(file, parsed.config));
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    ParticleSystem* system = make(config);
    system->setTexture(textureFor({}, config));
    return system;
}

ParticleSystem* ParticleSystem::createSnow(int particleCount) {
    const Size win = Engine::current().director().getWinSize();
    ParticleConfig c;
    c.maxParticles = std::clamp(particleCount, 0, ParticleConfig::kMaxParticlesLimit);
    c.duration = ParticleConfig::kForever;
    c.emitterType = EmitterType::Gravity;
    // Across the whole top edge, just above the window.
    c.sourcePosition = {win.width / 2.f, win.height + 10.f};
    c.sourcePositionVariance = {win.width / 2.f, 0.f};
    c.angle = -90.f;
    c.angleVariance = 5.f;
    c.speed = 130.f;
    c.speedVariance = 30.f;
    c.gravity = {0.f, -1.f};
    // The wind: a small sideways pull that changes from flake to flake.
    c.tangentialAcceleration = 1.f;
    c.tangentialAccelVariance = 1.f;
    c.particleLifespan = 45.f;
    c.particleLifespanVariance = 15.f;
    c.startParticleSize = 10.f;
    c.startParticleSizeVariance = 5.f;
    c.finishParticleSize = -1.f;
    c.startColor = {1.f, 1.f, 1.f, 1.f};
    c.startColorVariance = {0.f, 0.f, 0.f, 0.f};
    c.finishColor = {1.f, 1.f, 1.f, 1.f};
    c.blendFunc = {0x302, 0x303}; // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA

    ParticleSystem* system = make(c);
    // Capacity over life: enough new flakes to keep the sky full.
    system->setEmissionRate(static_cast<float>(c.maxParticles) / c.particleLifespan);
    system->setTexture(snowFlakeTexture());
    return system;
}

bool ParticleSystem::isAutoRemoveOnFinish() const {
    return m_autoRemove.value_or(m_emitter.duration() >= 0.f);
}

void ParticleSystem::stopSystem() {
    m_emitter.stop();
}

void ParticleSystem::resetSystem() {
    m_emitter.reset();
}

Vec2 ParticleSystem::emissionOrigin() const {
    switch (m_emitter.config().positionType) {
    case PositionType::Free:
        return convertToWorldSpace(Vec2());
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return {};
}

AffineTransform ParticleSystem::originToNodeTransform() const {
    switch (m_emitter.config().positionType) {
    case PositionType::Free:
        return worldToNodeTransform();
    case PositionType::Relative:
        return parentToNodeTransform();
    case PositionType::Grouped:
        break;
    }
    return AffineTransform::identity();
}

Vec2 ParticleSystem::particlePosition(std::size_t i) const {
    const ParticleArrays& p = m_emitter.particles();
    const Vec2 origin = originToNodeTransform().apply(Vec2(p.originX[i], p.originY[i]));
    return {p.x[i] + origin.x, p.y[i] + origin.y};
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Cleanup on an earlier removal dropped the update; it is idempotent otherwise.
    scheduleUpdate();
    if (!m_journaled) {
        m_journaled = true;
        Journal::Fields f = Journal::Fields::object();
        f["file"] = m_file;
        f["x"] = getPositionX();
        f["y"] = getPositionY();
        f["z"] = getZOrder();
        Engine::current().journal().write("particle", f);
    }
}

void ParticleSystem::update(float dt) {
    m_emitter.update(dt, emissionOrigin());
    if (m_emitter.isFinished() && isAutoRemoveOnFinish() && getParent()) {
        // The scheduler keeps this node alive until the update returns.
        removeFromParent();
    }
}

} // namespace engine
