#include "platform/ffmpeg/SoundDuration.h"

#include "platform/ffmpeg/FfmpegInput.h"
#include "platform/ffmpeg/SoundFileLimit.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>

namespace engine {

std::optional<double> SoundDuration::probe(const std::string& path) {
    if (SoundFileLimit::refusal(path, SoundFileLimit::Use::Music)) {
        return std::nullopt;
    }
    std::string error;
    const FfmpegInput::Context input = FfmpegInput::open(path, error);
    if (!input) {
        return std::nullopt;
    }
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        return std::nullopt;
    }
    AVStream* stream = input->streams[index];
    // An estimate from the bit rate (an MP3 without an Xing/Info frame) is off by a frame
    // or two; the demuxer's packets, summed, give the frames' own length without decoding.
    if (input->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
        AVPacket* packet = av_packet_alloc();
        std::int64_t total = 0;
        while (packet && av_read_frame(input.get(), packet) >= 0) {
            if (packet->stream_index == index && packet->duration > 0) {
                total += packet->duration;
            }
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        if (total > 0) {
            return static_cast<double>(total) * av_q2d(stream->time_base);
        }
    }
    // What the container says it lasts (an MP4's movie header, say) comes first; the
    // stream's own length stands in when it says nothing.
    if (input->duration > 0) {
        return static_cast<double>(input->duration) / AV_TIME_BASE;
    }
    if (stream->duration > 0) {
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }
    return std::nullopt;
}

} // namespace engine
