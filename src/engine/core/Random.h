#pragma once

#include <cstdint>

namespace engine {

// The game's two random sources, both seedable so tests and scripted runs repeat.
// `uniform32` stands in for the C library's arc4random (any good 32-bit generator);
// `lrand48` is exactly the POSIX 48-bit linear congruential generator, so a seed given
// to `srand48` yields the same sequence as the C library's.
class Random {
public:
    Random();

    // Uniform over the whole 32-bit range.
    std::uint32_t uniform32();

    // Non-negative, uniform over [0, 2^31).
    long lrand48();
    // The generator's state becomes (seed's low 32 bits << 16) | 0x330E, as POSIX says.
    void srand48(long seed);

    // Seeds both sources from one number.
    void seed(std::uint64_t value);

private:
    std::uint64_t m_pcgState = 0;
    std::uint64_t m_pcgIncrement = 0;
    std::uint64_t m_lcgState = 0;
};

} // namespace engine
