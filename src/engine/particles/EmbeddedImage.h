#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The image a particle file may carry inline: base64 text of either PNG bytes or a gzip
// (or zlib) stream of them.
class EmbeddedImage {
public:
    // Unpacked images larger than this are refused: a small text must not inflate into
    // gigabytes.
    static constexpr std::size_t kMaxImageBytes = 16u * 1024u * 1024u;

    // PNG bytes into `png`; false (and `png` empty) when the text is not base64, the stream
    // is broken or too large, or what it holds is not a PNG.
    static bool decode(std::string_view base64Text, std::vector<std::uint8_t>& png);

    // Base64 (standard alphabet, whitespace ignored, padding optional); false on any other
    // character.
    static bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

    // Inflates a gzip or zlib stream; false when broken, truncated or larger than `limit`.
    static bool inflate(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                        std::size_t limit = kMaxImageBytes);

    static bool isPng(const std::vector<std::uint8_t>& bytes);
};

} // namespace engine
