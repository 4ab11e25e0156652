/*
 * Encodes an RGBA picture with libpng into a temporary file and renames it to the target once it
 * is complete. The size check has to come first, since the encoder follows row pointers without
 * knowing where the pixel buffer ends.
 */
#include "platform/sdl/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace engine::sdl {

namespace {

// Returns false so that a caller can report and leave in one statement.
bool fail(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return false;
}

// libpng reports errors through longjmp; keep everything that needs a destructor outside
// the function that calls setjmp.
bool encode(std::FILE* file, const Image& image, const std::vector<png_bytep>& rows) {
    // A null error handler selects libpng's default one, which jumps to the setjmp point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in any libpng call below arrives here as a nonzero value. The file stays open,
    // since the caller closes it on both paths.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Shots are taken during play and by scripts: zlib's fastest level is several times
    // quicker than the default and the files stay small for flat game frames.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool PngWriter::write(const std::string& path, const Image& image, std::string* error) {
    // The buffer must match exactly: a 2x3 picture needs 2 * 3 * 4 = 24 bytes.
    if (image.width < 1 || image.height < 1 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return fail(error, "not a whole RGBA picture");
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // libpng takes non-const rows even for writing, hence the cast.
        rows[y] = const_cast<png_bytep>(image.rgba.data() + stride * y);
    }

    const std::string temp = path + ".part";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        return fail(error, "cannot write " + temp);
    }
    const bool encoded = encode(file, image, rows);
    // Closing flushes what stdio still buffers, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!encoded || !closed) {
        std::filesystem::remove(temp, ec);
        return fail(error, "cannot write " + path);
    }
    // Both names are in the same directory, so no data has to be copied.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail(error, "cannot write " + path + ": " + ec.message());
    }
    return true;
}

} // namespace engine::sdl
