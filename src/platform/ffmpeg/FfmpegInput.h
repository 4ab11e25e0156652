#pragma once

#include <memory>
#include <string>

struct AVFormatContext;

namespace engine {

// A local sound file opened with FFmpeg's demuxers, its streams found. Only the file
// protocol is allowed, so a container cannot pull in anything else, and FFmpeg's own log
// is silenced: callers report the reason once themselves.
class FfmpegInput {
public:
    struct Closer {
        void operator()(AVFormatContext* context) const;
    };
    using Context = std::unique_ptr<AVFormatContext, Closer>;

    // Null with a one-line reason in `error` when the file cannot be opened or read.
    static Context open(const std::string& path, std::string& error);
    // FFmpeg's text for an error code.
    static std::string errorText(int code);
};

} // namespace engine
