#pragma once

// What the play-through tests read back from a run of `salon --headless`: journal fields,
// effects heard and the colours of the shots.

#include "RunnerProcess.h"

#include "engine/textures/Image.h"
#include "engine/textures/ImageDecoder.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine::headless::testing {

// A string field of a journal event, "" when missing or not a string.
inline std::string text(const nlohmann::json& e, const char* key) {
    return e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : std::string();
}

// How often the effect was started in the run.
inline int effectPlays(const RunnerProcess::Result& r, const std::string& file) {
    int n = 0;
    for (const nlohmann::json& e : events(r, "effect")) {
        n += text(e, "file") == file;
    }
    return n;
}

// A shot, or nothing when the run wrote none (a build that does not draw).
inline std::optional<Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    Image image;
    if (!ImageDecoder::decodePng(bytes.data(), bytes.size(), image)) {
        return std::nullopt;
    }
    return image;
}

// The colour at a design point (origin bottom-left) of a 768 by 1024 shot.
inline std::array<int, 3> colourAt(const Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

} // namespace engine::headless::testing
