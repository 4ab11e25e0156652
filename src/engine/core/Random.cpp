/*
 * Runs two independent generators, each advancing only its own state, so drawing from one does not
 * shift the other's sequence. Seeding sets both.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr std::uint64_t kLcgMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kLcgAddend = 0xB;
constexpr std::uint64_t kLcgMask = (1ULL << 48) - 1;
constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
} // namespace

Random::Random() {
    seed(0x853c49e6748fea9bULL);
    // Unseeded, the C library's lrand48 starts from this state; so do we.
    m_lcgState = 0x1234ABCD330EULL;
}

std::uint32_t Random::uniform32() {
    // PCG32 (XSH RR): small state, good statistics, fast.
    const std::uint64_t old = m_pcgState;
    m_pcgState = old * kPcgMultiplier + m_pcgIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot. The mask matters when rot is 0: shifting 32 bits by 32 is undefined,
    // while 32 & 31 gives 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

long Random::lrand48() {
    m_lcgState = (kLcgMultiplier * m_lcgState + kLcgAddend) & kLcgMask;
    // Keeps the top 31 of 48 bits; the low bits of such a generator repeat quickly.
    return static_cast<long>(m_lcgState >> 17);
}

void Random::srand48(long seedValue) {
    const auto low = static_cast<std::uint32_t>(seedValue);
    m_lcgState = (static_cast<std::uint64_t>(low) << 16) | 0x330EULL;
}

void Random::seed(std::uint64_t value) {
    m_pcgState = 0;
    // The increment must be odd for the generator to reach its full period.
    m_pcgIncrement = (value << 1u) | 1u;
    uniform32();
    m_pcgState += value;
    uniform32();
    srand48(static_cast<long>(value));
}

} // namespace engine
