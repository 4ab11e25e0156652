/*
 * Builds throwaway folders and PNG pictures for tests. makePng hands a filled pixel buffer to
 * libpng, and writePng saves its result to disk. makeBitmapPng instead assembles the PNG by hand,
 * compressing one shared row through zlib and wrapping the pieces with putChunk, so the full
 * picture is never held in memory. Failures to make a folder or encode with libpng are thrown as
 * exceptions.
 */
#include "support/TestImages.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

namespace salon::test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so another random suffix is
    // tried; other failures throw at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("salon-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::writeFile(const std::string& name, const std::string& bytes) const {
    const auto p = m_path / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

std::vector<std::uint8_t> makePng(int w, int h, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red sits in the top byte: 0xff0000ff gives ff, 00, 00, ff, an opaque red.
        pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot size the PNG");
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write the PNG");
    }
    out.resize(size);
    return out;
}

namespace {

void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    const auto be32 = [&out](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    };
    be32(static_cast<std::uint32_t>(data.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    be32(static_cast<std::uint32_t>(
        crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::vector<std::uint8_t> makeBitmapPng(int w, int h) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    for (const int v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            ihdr.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
        }
    }
    ihdr.insert(ihdr.end(), {1, 0, 0, 0, 0}); // depth 1, greyscale, deflate, no filter, plain
    putChunk(out, "IHDR", ihdr);
    // Every row is its filter byte and zeros: the same row fed h times.
    const std::vector<std::uint8_t> row(1 + (static_cast<std::size_t>(w) + 7) / 8, 0);
    z_stream zs{};
    deflateInit(&zs, Z_BEST_COMPRESSION);
    std::vector<std::uint8_t> idat;
    std::vector<std::uint8_t> chunk(1 << 16);
    // Runs h + 1 times: the extra pass feeds no input and asks zlib to finish the stream.
    for (int y = 0; y <= h; ++y) {
        const bool last = y == h;
        zs.next_in = const_cast<Bytef*>(row.data());
        zs.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            zs.next_out = chunk.data();
            zs.avail_out = static_cast<uInt>(chunk.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            // Only the filled part of the buffer is kept; a completely full buffer means more
            // output may be waiting, so deflate runs again.
            idat.insert(idat.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    putChunk(out, "IDAT", idat);
    putChunk(out, "IEND", {});
    return out;
}

std::string writePng(const std::filesystem::path& dir, const std::string& name, int w, int h,
                     std::uint32_t rgba) {
    const auto bytes = makePng(w, h, rgba);
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

} // namespace salon::test
