// The browser build's SoundDuration: the page has no FFmpeg, so the lengths come from the
// table the build wrote beside the pack with the native probe (tools/sound_lengths.cpp).
#include "platform/ffmpeg/SoundDuration.h"

#include "engine/core/BoundedFile.h"
#include "engine/core/DecimalText.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// A pack's table, read once: file name to seconds.
const std::map<std::string, double>& tableOf(const std::string& folder) {
    static std::map<std::string, std::map<std::string, double>> tables;
    auto [at, added] = tables.try_emplace(folder);
    if (added) {
        std::string text;
        // A few lines a sound: far under a megabyte for any pack.
        constexpr std::size_t kMaxBytes = std::size_t(4) << 20;
        if (BoundedFile::read(folder + "/.sound-lengths", kMaxBytes, text).ok()) {
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                const auto tab = line.find('\t');
                if (tab == std::string::npos) {
                    continue;
                }
                const auto seconds = parseDecimal(std::string_view(line).substr(tab + 1));
                if (seconds && *seconds > 0.0) {
                    at->second[line.substr(0, tab)] = *seconds;
                }
            }
        }
    }
    return at->second;
}

} // namespace

std::optional<double> SoundDuration::probe(const std::string& path) {
    const std::filesystem::path p(path);
    const auto& table = tableOf(p.parent_path().string());
    const auto found = table.find(p.filename().string());
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace engine
