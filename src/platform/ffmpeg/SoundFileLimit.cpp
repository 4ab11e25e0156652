/*
 * Judges a sound file by its size on disk before it is opened, and words the reason for a refusal.
 */
#include "platform/ffmpeg/SoundFileLimit.h"

#include <filesystem>

namespace engine {

namespace {

// One byte over 16 MiB gives "17 MiB".
std::string mebibytes(std::uintmax_t bytes) {
    // Rounded up, so a file just over the limit never reads as equal to it.
    return std::to_string((bytes + (std::uintmax_t(1) << 20) - 1) >> 20) + " MiB";
}

} // namespace

std::optional<std::string> SoundFileLimit::refusal(const std::string& path, Use use) {
    std::error_code ec;
    // On failure this returns the largest uintmax_t instead of throwing, so `ec` has to be tested
    // too or an unreadable size would count as over the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const std::uintmax_t limit = bytesFor(use);
    if (ec || size <= limit) {
        return std::nullopt;
    }
    return mebibytes(size) + ", over the " + mebibytes(limit) + " limit for " +
           (use == Use::Effect ? "effects" : "music");
}

std::optional<std::string> SoundFileLimit::unplayable(const std::string& file,
                                                      const std::string& path, Use use) {
    std::error_code ec;
    // A directory fails this test as well.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return "audio: no sound file \"" + file + "\"";
    }
    if (const auto why = refusal(path, use)) {
        return "audio: cannot play \"" + file + "\": " + *why;
    }
    return std::nullopt;
}

} // namespace engine
