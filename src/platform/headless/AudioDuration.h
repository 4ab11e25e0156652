#pragma once

#include <optional>
#include <string>

namespace engine {

// Length in seconds of a sound file, read from its container headers without decoding:
// WAV (fmt and data chunks), MP4/M4A (the movie header) and MP3 (the frame headers, or
// the Xing/Info frame count when present). Empty when the file cannot be read or its
// format is none of these. Good to a frame or two, which is all the virtual clock needs.
class AudioDuration {
public:
    static std::optional<double> probe(const std::string& path);
};

} // namespace engine
