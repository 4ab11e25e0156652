#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace salon::test {

// Width and height in pixels from a PNG file's signature and IHDR chunk.
struct PngSize {
    int width = 0;
    int height = 0;
};

// The size recorded in the header at the start of bytes, or nothing when they are shorter
// than a header or not a PNG.
std::optional<PngSize> pngSizeOf(std::string_view bytes);
// The same for a file; a missing file gives nothing.
std::optional<PngSize> readPngSize(const std::filesystem::path& file);

} // namespace salon::test
