#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decodes a whole sound file with FFmpeg (libavformat, libavcodec, libswresample) into
// interleaved PCM of a chosen format. The mixer cannot read AAC (.m4a) itself; this fills
// the gap, and serves any other file the mixer rejects.
class FfmpegAudioDecoder {
public:
    enum class Sample { U8, S16, S32, F32 }; // native byte order
    struct Format {
        int rate = 44100;
        int channels = 2;
        Sample sample = Sample::S16;
        std::size_t bytesPerFrame() const;
    };

    // Decoding stops with an error beyond this much PCM (about 6 minutes of 44.1 kHz
    // 16-bit stereo), so a broken or hostile file cannot take all memory.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t(64) << 20;

    // The PCM of `path`, or empty with a one-line reason in `error` when the file cannot
    // be opened, holds no audio stream or fails to decode. Only local files are read.
    static std::optional<std::vector<std::uint8_t>>
    decodeFile(const std::string& path, const Format& format, std::string* error = nullptr,
               std::size_t maxBytes = kDefaultMaxBytes);
};

} // namespace engine
