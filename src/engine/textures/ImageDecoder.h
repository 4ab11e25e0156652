#pragma once

#include "engine/textures/Image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class ImageDecoder {
public:
    // Pictures larger than this on either side are refused, from their header, before
    // anything is decoded: more than a renderer can use, and up to gigabytes of pixels
    // from a file of a few kilobytes.
    static constexpr int kMaxSide = 4096;

    // Decodes PNG bytes (any colour type or depth) into RGBA8. False, with `out` left
    // empty and `why` (when given) saying why in a few words, when the data is not a
    // complete, valid PNG or the picture is too large.
    static bool decodePng(const std::uint8_t* data, std::size_t size, Image& out,
                          std::string* why = nullptr);
};

} // namespace engine
