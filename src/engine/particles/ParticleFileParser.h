#pragma once

#include "engine/particles/ParticleConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Reads a particle file: a property list (XML) whose top-level dictionary uses the common
// particle-designer keys. What comes from the file is bounded: its size, how deeply its
// XML nests, the particle count and sizes; values that are not finite numbers are refused.
class ParticleFileParser {
public:
    static constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;
    static constexpr std::size_t kMaxXmlDepth = 16;

    struct Result {
        // False when the file cannot be read as a particle property list at all; `error`
        // then says why and `config` holds defaults.
        bool ok = false;
        std::string error;
        ParticleConfig config;
        // Keys that were present but whose value could not be used (wrong type, not a
        // finite number, out of range, undecodable image); each kept its default.
        std::vector<std::string> badKeys;
        // Keys whose value lay outside the sane range (the particle count, the sizes) and
        // was clamped to it.
        std::vector<std::string> clampedKeys;
    };

    static Result parse(const std::uint8_t* data, std::size_t size);
};

} // namespace engine
