/*
 * Turns PNG bytes into an Image in stages that go from cheap to costly: signature, header, size
 * limit, then pixels. A failure at any stage goes through refuse, and out receives the picture
 * only after the last stage succeeds.
 */
#include "engine/textures/ImageDecoder.h"

#include <png.h>

#include <cstring>

namespace engine {

bool ImageDecoder::decodePng(const std::uint8_t* data, std::size_t size, Image& out,
                             std::string* why) {
    out = Image{};
    const auto refuse = [why](std::string reason) {
        if (why) {
            *why = std::move(reason);
        }
        return false;
    };
    // The length is tested first, because the signature check reads 8 bytes.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        return refuse("not a PNG");
    }
    // libpng's simplified reader keeps its error jumps to itself: every failure comes
    // back as a zero result, never a longjmp through our frames.
    png_image image;
    // libpng expects a zeroed structure with its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return refuse("damaged PNG");
    }
    // Checked before allocating; the largest accepted picture needs 4096 * 4096 * 4 bytes, or 64
    // MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
        image.height > kMaxSide) {
        png_image_free(&image);
        return refuse(std::to_string(image.width) + "x" + std::to_string(image.height) +
                      " pixels, more than " + std::to_string(kMaxSide) + " a side");
    }
    // Must precede PNG_IMAGE_SIZE, which derives the bytes per pixel from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return refuse("damaged PNG");
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

} // namespace engine
