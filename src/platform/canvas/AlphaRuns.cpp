#include "platform/canvas/AlphaRuns.h"

namespace engine::canvas {

namespace {

AlphaRuns::Kind kindOf(std::uint32_t alpha) {
    if (alpha == 0) {
        return AlphaRuns::Kind::Clear;
    }
    return alpha == 255 ? AlphaRuns::Kind::Opaque : AlphaRuns::Kind::Mixed;
}

// Adds a run, joining it to the last one of the row when they are of a kind.
void append(std::vector<AlphaRuns::Run>& runs, std::size_t rowFirst, int x, AlphaRuns::Kind kind) {
    if (runs.size() > rowFirst && runs.back().kind == kind) {
        return;
    }
    runs.push_back({x, kind});
}

} // namespace

AlphaRuns AlphaRuns::of(const ConstPixelView& picture, const PixelLayout& layout) {
    AlphaRuns out;
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 ||
        picture.pitch < picture.width) {
        return out;
    }
    const std::int64_t pixels = std::int64_t{picture.width} * picture.height;
    const std::int64_t most = pixels / (2 * kMinRun) + picture.height;
    out.m_width = picture.width;
    out.m_height = picture.height;
    out.m_rowStart.reserve(static_cast<std::size_t>(picture.height) + 1);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* row = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch;
        const std::size_t first = out.m_runs.size();
        out.m_rowStart.push_back(static_cast<std::uint32_t>(first));
        int x = 0;
        while (x < picture.width) {
            const Kind kind = kindOf((row[x] >> layout.a) & 0xffu);
            int end = x + 1;
            while (end < picture.width && kindOf((row[end] >> layout.a) & 0xffu) == kind) {
                ++end;
            }
            append(out.m_runs, first, x, end - x < kMinRun ? Kind::Mixed : kind);
            x = end;
        }
        if (static_cast<std::int64_t>(out.m_runs.size()) > most) {
            return AlphaRuns{};
        }
    }
    out.m_rowStart.push_back(static_cast<std::uint32_t>(out.m_runs.size()));
    return out;
}

} // namespace engine::canvas
