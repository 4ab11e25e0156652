#pragma once

#include <optional>
#include <string>

namespace engine {

// Length in seconds of a sound file, as FFmpeg's demuxer gives it from the container
// (WAV's data size, the MP4 movie header, an MP3's Xing/Info frame count or its frames),
// without decoding. Empty when the file cannot be read, holds no audio, does not say how
// long it is, or is over SoundFileLimit's limit for music (refused unread).
class SoundDuration {
public:
    static std::optional<double> probe(const std::string& path);
};

} // namespace engine
