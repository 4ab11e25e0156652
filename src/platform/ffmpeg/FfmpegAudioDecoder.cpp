/*
 * Turns one audio stream of a file into a single block of interleaved PCM. A Decoding object
 * serves one call: it opens the input, the decoder and the resampler, then passes packets to the
 * decoder, frames to the resampler and converted samples to the end of the output vector. At the
 * end of the input the decoder is flushed first and the resampler after it, since the decoder's
 * last frames still pass through the resampler. Failures travel up as false with a reason, and the
 * caller gets either a complete result or none.
 */
#include "platform/ffmpeg/FfmpegAudioDecoder.h"

#include "platform/ffmpeg/FfmpegInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cmath>
#include <memory>

namespace engine {

namespace {

// FFmpeg's free functions take the address of a pointer so they can null it. Each of these
// deleters hands over its own by-value copy, which lets unique_ptr own the object.
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ResamplerFreer {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// Only packed (interleaved) formats are returned, so append() can give the resampler a single
// output pointer whatever the channel count. The sample sizes here must agree with
// Format::bytesPerFrame(), which sizes that buffer.
AVSampleFormat avSample(FfmpegAudioDecoder::Sample s) {
    switch (s) {
    case FfmpegAudioDecoder::Sample::U8:
        return AV_SAMPLE_FMT_U8;
    case FfmpegAudioDecoder::Sample::S16:
        return AV_SAMPLE_FMT_S16;
    case FfmpegAudioDecoder::Sample::S32:
        return AV_SAMPLE_FMT_S32;
    case FfmpegAudioDecoder::Sample::F32:
        return AV_SAMPLE_FMT_FLT;
    }
    return AV_SAMPLE_FMT_S16;
}

std::string avError(int code) {
    return FfmpegInput::errorText(code);
}

class Decoding {
public:
    Decoding(const FfmpegAudioDecoder::Format& format, std::size_t maxBytes)
        : m_format(format), m_maxBytes(maxBytes) {}

    bool run(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

private:
    bool open(const std::string& path, std::string& error);
    // Converts `frame` (or, when null, what the resampler still holds) and appends it.
    bool append(const AVFrame* frame, std::vector<std::uint8_t>& out, std::string& error);
    bool drain(std::vector<std::uint8_t>& out, std::string& error);

    // Fixes both the resampler's output and the bytes counted against the limit.
    FfmpegAudioDecoder::Format m_format;
    std::size_t m_maxBytes;
    FfmpegInput::Context m_input;
    std::unique_ptr<AVCodecContext, CodecFreer> m_codec;
    std::unique_ptr<SwrContext, ResamplerFreer> m_swr;
    std::unique_ptr<AVFrame, FrameFreer> m_frame{av_frame_alloc()};
    // Index of the chosen stream in the container; run() compares each packet with it.
    int m_stream = -1;
};

bool Decoding::open(const std::string& path, std::string& error) {
    m_input = FfmpegInput::open(path, error);
    if (!m_input) {
        return false;
    }
    AVFormatContext* raw = m_input.get();
    // A container that says how long it lasts is refused before decoding when that is too
    // long; the running count in append() catches the rest.
    if (raw->duration > 0) {
        // The duration is in AV_TIME_BASE units, microseconds. With the default 64 MiB and 44.1
        // kHz 16-bit stereo (176400 bytes a second), the limit is about 380 s, and the 5% slack
        // lets a stated length up to about 399 s through to the exact count.
        const double seconds = static_cast<double>(raw->duration) / AV_TIME_BASE;
        const double bytes =
            seconds * m_format.rate * static_cast<double>(m_format.bytesPerFrame());
        if (bytes > static_cast<double>(m_maxBytes) * 1.05) {
            error = "too long to hold in memory (" + std::to_string(std::lround(seconds)) + " s)";
            return false;
        }
    }
    const AVCodec* codec = nullptr;
    // No stream is preferred (both -1), and the call also picks the decoder that goes with the
    // stream.
    m_stream = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec) {
        error = "no audio stream";
        return false;
    }
    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec ||
        avcodec_parameters_to_context(m_codec.get(), raw->streams[m_stream]->codecpar) < 0) {
        error = "no decoder context";
        return false;
    }
    if (const int r = avcodec_open2(m_codec.get(), codec, nullptr); r < 0) {
        error = "cannot open decoder: " + avError(r);
        return false;
    }
    // Some streams give a channel count but no layout; resampling needs one.
    AVChannelLayout inLayout;
    if (m_codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&inLayout, m_codec->ch_layout.nb_channels);
    } else if (av_channel_layout_copy(&inLayout, &m_codec->ch_layout) < 0) {
        error = "bad channel layout";
        return false;
    }
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, m_format.channels);
    SwrContext* swr = nullptr;
    const int made =
        swr_alloc_set_opts2(&swr, &outLayout, avSample(m_format.sample), m_format.rate, &inLayout,
                            m_codec->sample_fmt, m_codec->sample_rate, 0, nullptr);
    // The resampler has its own copies of both layouts by now, so the locals are released before
    // the result is tested, on success and failure alike.
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    // Ownership is taken before swr_init, so a context that fails to initialise is freed too.
    m_swr.reset(swr);
    if (made < 0 || !swr || swr_init(swr) < 0) {
        error = "cannot convert this stream's format";
        return false;
    }
    return true;
}

bool Decoding::append(const AVFrame* frame, std::vector<std::uint8_t>& out, std::string& error) {
    const int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound, counting samples the resampler already holds, so the real output may be
    // smaller.
    const int room = swr_get_out_samples(m_swr.get(), inSamples);
    if (room < 0) {
        error = "conversion failed";
        return false;
    }
    if (room == 0) {
        return true;
    }
    const std::size_t frameBytes = m_format.bytesPerFrame();
    const std::size_t before = out.size();
    // Tested on the upper bound before growing, so the vector never exceeds the limit, though a
    // sound ending just below it can be refused.
    if (before + std::size_t(room) * frameBytes > m_maxBytes) {
        error = "too long to hold in memory";
        return false;
    }
    // Grown to the bound, then cut to what was written. With 4-byte frames, 4000 bytes held, room
    // 1100 and got 1024, the size goes to 8400 and back to 8096.
    out.resize(before + std::size_t(room) * frameBytes);
    // Taken after the resize, which may move the vector's storage.
    std::uint8_t* dst = out.data() + before;
    const int got = swr_convert(
        m_swr.get(), &dst, room,
        frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inSamples);
    if (got < 0) {
        out.resize(before);
        error = "conversion failed";
        return false;
    }
    out.resize(before + std::size_t(got) * frameBytes);
    return true;
}

bool Decoding::drain(std::vector<std::uint8_t>& out, std::string& error) {
    for (;;) {
        const int r = avcodec_receive_frame(m_codec.get(), m_frame.get());
        // EAGAIN means the decoder wants another packet, EOF that it is fully flushed; both end
        // this round normally.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
            return true;
        }
        if (r < 0) {
            error = "decoding failed: " + avError(r);
            return false;
        }
        const bool ok = append(m_frame.get(), out, error);
        av_frame_unref(m_frame.get());
        if (!ok) {
            return false;
        }
    }
}

bool Decoding::run(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    if (!m_frame || !open(path, error)) {
        return false;
    }
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) {
        error = "out of memory";
        return false;
    }
    bool decodedAny = false;
    for (;;) {
        const int r = av_read_frame(m_input.get(), packet.get());
        if (r == AVERROR_EOF) {
            break;
        }
        if (r < 0) {
            // A damaged tail ends the sound where the good data ends.
            if (decodedAny) {
                break;
            }
            error = "unreadable: " + avError(r);
            return false;
        }
        // Packets of other streams, such as cover art, are dropped unread.
        if (packet->stream_index == m_stream) {
            const int sent = avcodec_send_packet(m_codec.get(), packet.get());
            // One bad packet is skipped, as players do; the decoder resynchronises.
            if (sent >= 0) {
                decodedAny = true;
                if (!drain(out, error)) {
                    av_packet_unref(packet.get());
                    return false;
                }
            }
        }
        av_packet_unref(packet.get());
    }
    // A null packet puts the decoder in draining mode, so it gives up the frames it was holding
    // back.
    avcodec_send_packet(m_codec.get(), nullptr);
    if (!drain(out, error) || !append(nullptr, out, error)) {
        return false;
    }
    if (out.empty()) {
        error = "no audio decoded";
        return false;
    }
    return true;
}

} // namespace

std::size_t FfmpegAudioDecoder::Format::bytesPerFrame() const {
    const std::size_t bytes = sample == Sample::U8 ? 1 : sample == Sample::S16 ? 2 : 4;
    return bytes * std::size_t(channels);
}

std::optional<std::vector<std::uint8_t>> FfmpegAudioDecoder::decodeFile(const std::string& path,
                                                                        const Format& format,
                                                                        std::string* error,
                                                                        std::size_t maxBytes) {
    std::string reason;
    // Refused before any size is computed: a negative channel count would become a huge
    // std::size_t in bytesPerFrame().
    if (format.rate <= 0 || format.channels <= 0) {
        reason = "bad output format";
    } else {
        std::vector<std::uint8_t> pcm;
        Decoding decoding(format, maxBytes);
        if (decoding.run(path, pcm, reason)) {
            return pcm;
        }
    }
    if (error) {
        *error = reason;
    }
    return std::nullopt;
}

} // namespace engine
