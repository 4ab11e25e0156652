#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Writes RGBA8 pixels (top row first) as PNG bytes, for pictures the engine makes in
// memory and hands to the texture cache like any loaded file.
class PngEncoder {
public:
    // Empty when the sizes are not positive or do not match the pixel count.
    static std::vector<std::uint8_t> encodeRgba(int width, int height,
                                                const std::vector<std::uint8_t>& rgba);
};

} // namespace engine
