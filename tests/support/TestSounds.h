#pragma once

#include <filesystem>

namespace salon::test {

// Writes a silent 16-bit PCM WAV of `seconds` at `rate` Hz with `channels` channels.
void writeSilentWav(const std::filesystem::path& path, double seconds, int rate, int channels);

} // namespace salon::test
