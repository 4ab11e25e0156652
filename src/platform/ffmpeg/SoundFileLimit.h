#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How large a sound file may be before anything reads it. Effects are decoded whole into
// memory, so theirs is small; music is streamed, so its limit is larger. A file over its
// limit is refused by its size alone, unread.
class SoundFileLimit {
public:
    enum class Use { Effect, Music };

    // 16 MiB: more than any effect's PCM ceiling needs (FfmpegAudioDecoder::kDefaultMaxBytes
    // holds a 16 MiB WAV of 22 kHz mono once converted to 44.1 kHz stereo).
    static constexpr std::uintmax_t kEffectBytes = std::uintmax_t(16) << 20;
    // 64 MiB: over half an hour of 256 kbit/s MP3.
    static constexpr std::uintmax_t kMusicBytes = std::uintmax_t(64) << 20;

    static std::uintmax_t bytesFor(Use use) {
        return use == Use::Effect ? kEffectBytes : kMusicBytes;
    }

    // Empty when `path` may be read as `use`, else why not, in a few words ("1024 MiB, over
    // the 16 MiB limit for effects"). A file whose size cannot be read is left to the reader
    // to report.
    static std::optional<std::string> refusal(const std::string& path, Use use);
    // The warning line for the sound the game names `file`, found at `path` ("" for none),
    // when it is not to be read: no such file ("audio: no sound file ...") or over its
    // limit ("audio: cannot play ...: why"). Empty when it may be read.
    static std::optional<std::string> unplayable(const std::string& file, const std::string& path,
                                                 Use use);
};

} // namespace engine
