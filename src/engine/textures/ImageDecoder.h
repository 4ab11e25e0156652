#pragma once

#include "engine/textures/Image.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class ImageDecoder {
public:
    // Pictures larger than this on either side are refused rather than allocated.
    static constexpr int kMaxSide = 16384;

    // Decodes PNG bytes (any colour type or depth) into RGBA8. False, with `out` left
    // empty, when the data is not a complete, valid PNG.
    static bool decodePng(const std::uint8_t* data, std::size_t size, Image& out);
};

} // namespace engine
