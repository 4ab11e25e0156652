/*
 * Turns base64 text into PNG bytes: the text becomes raw bytes, which are either a PNG already or
 * are inflated and tested again. The decoding steps clear their output first and leave it empty on
 * failure, so partial data never reaches the caller. No state is kept between calls. Only the
 * leading signature is compared; the picture behind it is not parsed here.
 */
#include "engine/particles/EmbeddedImage.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool EmbeddedImage::decodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    // Four characters carry three bytes. This is only a hint: seven unpadded characters reserve 3
    // bytes but yield 5, and the vector then grows.
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (const char c : text) {
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = base64Value(c);
        // Data after padding means two texts were glued together or the text is damaged.
        if (v < 0 || padding) {
            out.clear();
            return false;
        }
        // Old high bits may shift out of the accumulator, since fewer than 8 unread bits are
        // carried over. For "TW", 19 and 22 give 1238 with 12 bits; 1238 >> 4 is 77, the letter M,
        // and 4 bits wait.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xffu));
        }
    }
    return true;
}

bool EmbeddedImage::inflate(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                            std::size_t limit) {
    out.clear();
    if (in.empty()) {
        return false;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // 15 window bits + 32: accept both gzip and zlib headers.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        return false;
    }
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    std::array<std::uint8_t, 16384> chunk{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        // The leading :: picks zlib's function; without it the name would find this class's own
        // member.
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            break;
        }
        const std::size_t produced = chunk.size() - zs.avail_out;
        // Tested before the append, so the output never outgrows the limit; exactly limit bytes
        // still pass.
        if (out.size() + produced > limit) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
        // No progress with input left over means the stream is truncated.
        if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {
            rc = Z_BUF_ERROR;
            break;
        }
    }
    // Every way out of the loop passes here, so zlib's state is released on failure too.
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

bool EmbeddedImage::isPng(const std::vector<std::uint8_t>& bytes) {
    // The size test must come first, because std::equal reads eight bytes whatever the input's
    // length.
    return bytes.size() >= kPngSignature.size() &&
           std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

bool EmbeddedImage::decode(std::string_view base64Text, std::vector<std::uint8_t>& png) {
    png.clear();
    std::vector<std::uint8_t> raw;
    // Blank text or bare padding decodes successfully to nothing, hence the separate empty test.
    if (!decodeBase64(base64Text, raw) || raw.empty()) {
        return false;
    }
    if (isPng(raw)) {
        // Uncompressed bytes never met the limit in inflate, so it is applied here.
        if (raw.size() > kMaxImageBytes) {
            return false;
        }
        png = std::move(raw);
        return true;
    }
    std::vector<std::uint8_t> inflated;
    if (!inflate(raw, inflated) || !isPng(inflated)) {
        return false;
    }
    png = std::move(inflated);
    return true;
}

} // namespace engine
