#pragma once

#include "engine/textures/Image.h"

#include <string>

namespace engine::sdl {

// Writes pictures as PNG files with libpng.
class PngWriter {
public:
    // Writes `image` (RGBA8, top row first) to `path`, replacing the file. The file is
    // written beside its final name and renamed, so a failed write never leaves half a
    // picture. False (and `error` set, when given) on a bad image or an I/O failure.
    static bool write(const std::string& path, const Image& image, std::string* error = nullptr);
};

} // namespace engine::sdl
