/*
 * Opens a local path with FFmpeg's demuxers and hands it back as a pointer that closes itself.
 */
#include "platform/ffmpeg/FfmpegInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <mutex>

namespace engine {

void FfmpegInput::Closer::operator()(AVFormatContext* context) const {
    avformat_close_input(&context);
}

std::string FfmpegInput::errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FfmpegInput::Context FfmpegInput::open(const std::string& path, std::string& error) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    // "file:" keeps a name with a colon from being taken as a protocol.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const int opened = avformat_open_input(&raw, ("file:" + path).c_str(), nullptr, &options);
    // avformat_open_input leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (opened < 0) {
        error = "cannot open: " + errorText(opened);
        return nullptr;
    }
    // Ownership starts here: a failed avformat_open_input frees its own context, while the error
    // return below closes this one through Closer.
    Context input(raw);
    if (const int r = avformat_find_stream_info(raw, nullptr); r < 0) {
        error = "unreadable: " + errorText(r);
        return nullptr;
    }
    return input;
}

} // namespace engine
