#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture: RGBA8, top row first, `width * height * 4` bytes.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
