/*
 * Builds a PNG in memory from raw RGBA rows: the pixels are copied with a filter byte before each
 * row, deflated by zlib in one call, and wrapped in checksummed chunks after the signature. Bad
 * sizes or a failed compression give an empty vector, so a caller can tell failure by emptiness.
 */
#include "engine/particles/PngEncoder.h"

#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

// Appends v most significant byte first, the order PNG uses for its numbers: 258 becomes 0, 0, 1,
// 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void chunk(std::vector<std::uint8_t>& out, const char type[4],
           const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, without the type or the checksum.
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may reallocate the buffer, which would invalidate
    // a pointer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    put32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> PngEncoder::encodeRgba(int width, int height,
                                                 const std::vector<std::uint8_t>& rgba) {
    // Widening before the multiplication keeps large sizes from overflowing int. A 2 x 3 picture
    // needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {};
    }
    // Each row starts with filter type 0 (none).
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto* row = rgba.data() + static_cast<std::size_t>(y) * stride;
        raw.insert(raw.end(), row, row + stride);
    }
    // The bound is the worst case, so the output fits; compress then overwrites packedSize with
    // the real length.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

} // namespace engine
