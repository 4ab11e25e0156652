// libFuzzer target for the particle-file reader: any bytes in, never a crash, a hang or
// unbounded memory; a file that reads leaves only bounded, finite settings behind, and a
// short run of the simulation on them stays sane.

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleFileParser.h"
#include "engine/particles/XmlDepthScanner.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The nesting pugixml really built, walked without recursion.
std::size_t treeDepth(const pugi::xml_node& root) {
    std::size_t deepest = 0;
    std::size_t depth = 0;
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.type() == pugi::node_element) {
            deepest = std::max(deepest, depth + 1);
        }
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (depth == 0) {
                return deepest;
            }
            --depth;
        }
        if (n) {
            n = n.next_sibling();
        }
    }
    return deepest;
}

void require(bool ok) {
    if (!ok) {
        std::abort();
    }
}

bool finite(float v) {
    return std::isfinite(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The depth measured before parsing must never be less than what the parser builds,
    // or deep files could slip past the guard.
    const std::size_t scanned = XmlDepthScanner::maxDepth(text);
    if (scanned <= ParticleFileParser::kMaxXmlDepth) {
        pugi::xml_document doc;
        if (doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8)) {
            require(treeDepth(doc) <= scanned);
        }
    }

    const ParticleFileParser::Result r = ParticleFileParser::parse(data, size);
    if (!r.ok) {
        require(!r.error.empty());
        return 0;
    }
    const ParticleConfig& c = r.config;
    require(c.maxParticles >= 0 && c.maxParticles <= ParticleConfig::kMaxParticlesLimit);
    for (float v : {c.duration, c.particleLifespan, c.angle, c.speed, c.gravity.x, c.gravity.y,
                    c.radialAcceleration, c.tangentialAcceleration, c.maxRadius, c.minRadius,
                    c.startParticleSize, c.finishParticleSize, c.startColor.a, c.rotationEnd}) {
        require(finite(v));
    }

    ParticleConfig small = c;
    small.maxParticles = std::min(small.maxParticles, 64);
    float seed = 0.37f;
    ParticleEmitter e(small, [&seed] {
        seed = std::fmod(seed * 9301.f + 0.49297f, 1.f);
        return seed * 2.f - 1.f;
    });
    for (int i = 0; i < 8; ++i) {
        e.update(1.f / 60.f);
        require(e.particleCount() <= static_cast<std::size_t>(small.maxParticles));
    }
    return 0;
}
