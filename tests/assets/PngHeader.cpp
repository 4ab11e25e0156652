/*
 * Reads a picture's pixel size from the first 24 bytes of a PNG, without decoding it; the file
 * reader fetches those bytes and leaves the checks to the parser.
 */
#include "assets/PngHeader.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace salon::test {

std::optional<PngSize> pngSizeOf(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The size check comes first because substr throws when its start is past the end.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<int>(v);
    };
    return PngSize{be32(16), be32(20)};
}

std::optional<PngSize> readPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 24> head{};
    // A file shorter than 24 bytes fails here too.
    if (!in.read(head.data(), head.size()))
        return std::nullopt;
    return pngSizeOf(std::string_view(head.data(), head.size()));
}

} // namespace salon::test
