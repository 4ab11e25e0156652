/*
 * Writes a minimal WAV file by hand: a 44-byte header, then zeroed samples.
 */
#include "support/TestSounds.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace salon::test {

void writeSilentWav(const std::filesystem::path& path, double seconds, int rate, int channels) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * std::uint32_t(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian; shifting out the low byte first gives that order on every
    // host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(char(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(char(v));
        out.put(char(v >> 8));
    };
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes: 16000 data bytes give 16036.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(std::uint16_t(channels));
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * channels * 2));
    u16(std::uint16_t(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

} // namespace salon::test
