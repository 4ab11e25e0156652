/*
 * Works out how long a sound file plays by loading it whole, up to a size limit, and reading only
 * its headers. The probe looks at the first bytes to choose the WAV or MP4 reader and hands
 * everything else to the MP3 reader, because MP3 has no fixed signature. The readers share the
 * byte-order helpers, which do no bounds checks, so callers test the range first. An empty result
 * means that no length could be found.
 */
#include "platform/headless/AudioDuration.h"

#include "engine/core/BoundedFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sound files the game names are small; anything larger is not probed at all.
constexpr std::size_t kMaxProbeBytes = 64u << 20;

// WAV stores its numbers with the low byte first; the MP4 boxes and the Xing/Info count use the
// high byte first and go through be32 and be64.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}
std::uint64_t be64(const std::uint8_t* p) {
    return std::uint64_t(be32(p)) << 32 | be32(p + 4);
}

std::optional<double> wavDuration(const Bytes& b) {
    std::uint32_t byteRate = 0;
    // Skips "RIFF", the file size and "WAVE", 12 bytes that the probe has already checked for.
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = le32(&b[pos + 4]);
        const std::uint8_t* id = &b[pos];
        const std::size_t body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0 && body + 12 <= b.size()) {
            // The byte rate sits 8 bytes into the fmt body. It has to be known before the data
            // chunk is reached: with 176400 bytes per second, 352800 bytes of data give 2 seconds.
            byteRate = le32(&b[body + 8]);
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // Streamed WAVs leave the size unset; the data then runs to the end of the file.
            const std::size_t avail = b.size() - body;
            // The same limit covers a file cut short, whose header promises more data than there
            // is.
            const std::size_t bytes = size > avail ? avail : size;
            return double(bytes) / byteRate;
        }
        // Chunks are padded to an even length.
        pos = body + std::size_t(size) + (size & 1u);
    }
    return std::nullopt;
}

// Walks the boxes in [begin, end) for `type`; returns the body range of the first match.
bool findBox(const Bytes& b, std::size_t begin, std::size_t end, const char* type,
             std::size_t& bodyBegin, std::size_t& bodyEnd) {
    std::size_t pos = begin;
    while (pos + 8 <= end) {
        // The size counts the box header too. A size of 1 means that the real size follows as 64
        // bits, and 0 means that the box runs to the end of the range.
        std::uint64_t size = be32(&b[pos]);
        std::size_t header = 8;
        if (size == 1) {
            if (pos + 16 > end) {
                return false;
            }
            size = be64(&b[pos + 8]);
            header = 16;
        } else if (size == 0) {
            size = end - pos;
        }
        // Comparing with the space left, instead of adding to pos, cannot overflow on a huge
        // 64-bit size. The lower limit makes each step move forward, so the loop ends.
        if (size < header || size > end - pos) {
            return false;
        }
        if (std::memcmp(&b[pos + 4], type, 4) == 0) {
            bodyBegin = pos + header;
            bodyEnd = pos + std::size_t(size);
            return true;
        }
        pos += std::size_t(size);
    }
    return false;
}

std::optional<double> mp4Duration(const Bytes& b) {
    std::size_t moovBegin = 0, moovEnd = 0, mvhd = 0, mvhdEnd = 0;
    // The second search covers only the body of the first box, as mvhd is nested inside moov.
    if (!findBox(b, 0, b.size(), "moov", moovBegin, moovEnd) ||
        !findBox(b, moovBegin, moovEnd, "mvhd", mvhd, mvhdEnd)) {
        return std::nullopt;
    }
    const std::uint8_t version = b[mvhd];
    std::uint64_t timescale = 0, duration = 0;
    // Version 1 stores the two dates before the timescale as 64 bits each, version 0 as 32 bits,
    // hence offset 4 + 8 + 8 = 20 here and 4 + 4 + 4 = 12 below.
    if (version == 1 && mvhd + 32 <= mvhdEnd) {
        timescale = be32(&b[mvhd + 20]);
        duration = be64(&b[mvhd + 24]);
    } else if (version == 0 && mvhd + 20 <= mvhdEnd) {
        timescale = be32(&b[mvhd + 12]);
        duration = be32(&b[mvhd + 16]);
    }
    // Also catches an unknown version or a box that is too short, since both leave the timescale
    // at 0. Otherwise a timescale of 600 and a duration of 1500 give 2.5 seconds.
    if (timescale == 0) {
        return std::nullopt;
    }
    return double(duration) / double(timescale);
}

// The length is in bytes and includes the 4-byte header, so adding it to a frame's position gives
// the next frame.
struct Mp3Frame {
    std::size_t length = 0;
    int samples = 0;
    int sampleRate = 0;
};

std::optional<Mp3Frame> mp3Frame(const Bytes& b, std::size_t pos) {
    // A frame starts with 11 set bits: the whole first byte and the top three bits of the second.
    if (pos + 4 > b.size() || b[pos] != 0xFF || (b[pos + 1] & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = (b[pos + 1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (b[pos + 1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = b[pos + 2] >> 4;
    const int rateIndex = (b[pos + 2] >> 2) & 3;
    const int padding = (b[pos + 2] >> 1) & 1;
    // These are the reserved codes, plus bitrate index 0 (free format), for which the header alone
    // does not give a frame length.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return std::nullopt;
    }
    static constexpr int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    };
    static constexpr int kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? (3 - layer) : (layer == 3 ? 3 : 4);
    const int bitrate = kBitrates[table][bitrateIndex] * 1000;
    // MPEG-2 halves the base rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    Mp3Frame f;
    f.sampleRate = rate;
    if (layer == 3) {
        f.samples = 384;
        f.length = static_cast<std::size_t>(12 * bitrate / rate + padding) * 4;
    } else {
        f.samples = (layer == 1 && !mpeg1) ? 576 : 1152;
        // For MPEG-1 layer III at 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417
        // bytes, or 418 with padding.
        f.length = static_cast<std::size_t>(f.samples / 8) * static_cast<std::size_t>(bitrate) /
                       static_cast<std::size_t>(rate) +
                   static_cast<std::size_t>(padding);
    }
    if (f.length < 4) {
        return std::nullopt;
    }
    return f;
}

std::optional<double> mp3Duration(const Bytes& b) {
    std::size_t pos = 0;
    // An ID3v2 tag comes first; its size is stored in 7-bit bytes.
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. The 10-byte tag header is not included,
        // and neither is the footer that flag 0x10 announces.
        const std::size_t size = std::size_t(b[6] & 0x7F) << 21 | std::size_t(b[7] & 0x7F) << 14 |
                                 std::size_t(b[8] & 0x7F) << 7 | std::size_t(b[9] & 0x7F);
        pos = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    // Tolerate a little junk before the first frame, as decoders do.
    const std::size_t searchEnd = std::min(b.size(), pos + 4096);
    while (pos < searchEnd && !mp3Frame(b, pos)) {
        ++pos;
    }
    // Fails as well when the tag size points past the end of the file, because mp3Frame checks the
    // position itself.
    const auto first = mp3Frame(b, pos);
    if (!first) {
        return std::nullopt;
    }
    // An encoder's Xing/Info frame carries no audio, and may know the frame count.
    const std::size_t frameEnd = std::min(b.size(), pos + first->length);
    // The marker's offset depends on the MPEG version and the channel mode, so the frame is
    // searched instead of computing it.
    for (std::size_t i = pos + 4; i + 12 <= frameEnd; ++i) {
        if (std::memcmp(&b[i], "Xing", 4) == 0 || std::memcmp(&b[i], "Info", 4) == 0) {
            // The lowest flag bit says that a frame count follows: 1000 frames of 1152 samples at
            // 44100 Hz give about 26.1 seconds. Without a count the frame is skipped and the rest
            // are added up.
            if (b[i + 7] & 1) {
                return double(be32(&b[i + 8])) * first->samples / first->sampleRate;
            }
            pos += first->length;
            break;
        }
    }
    double seconds = 0.0;
    // Each frame adds its own duration, so a variable bitrate needs no special care. The walk ends
    // at the first position without a valid header, such as a trailing tag or the end of the file.
    while (const auto f = mp3Frame(b, pos)) {
        seconds += double(f->samples) / f->sampleRate;
        pos += f->length;
    }
    return seconds;
}

} // namespace

std::optional<double> AudioDuration::probe(const std::string& path) {
    Bytes b;
    if (!BoundedFile::read(path, kMaxProbeBytes, b).ok() || b.empty()) {
        return std::nullopt;
    }
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
        std::memcmp(b.data() + 8, "WAVE", 4) == 0) {
        return wavDuration(b);
    }
    // An MP4 file begins with a box, so its type comes after the 4-byte size.
    if (b.size() >= 8 && std::memcmp(b.data() + 4, "ftyp", 4) == 0) {
        return mp4Duration(b);
    }
    return mp3Duration(b);
}

} // namespace engine
