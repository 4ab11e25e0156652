#pragma once

#include "platform/canvas/PixelBlend.h"
#include "platform/canvas/SoftwareRaster.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine::canvas {

// Where each row of a picture is clear (alpha 0), opaque (alpha 255) or mixed, as runs of
// at least kMinRun pixels. Worked out once per picture, they let blending skip clear
// stretches and copy opaque ones without looking at each pixel: a sprite's inside and the
// space around it are most of its pixels.
class AlphaRuns {
public:
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };
    struct Run {
        std::int32_t x = 0; // the run's first pixel; it ends where the next one starts
        Kind kind = Kind::Mixed;
        // With packed pixels: where the run's first pixel sits in them (clear runs aside).
        std::uint32_t at = 0;
    };
    // Shorter clear or opaque stretches are left mixed: stepping over them costs more
    // than blending them.
    static constexpr int kMinRun = 8;

    AlphaRuns() = default;
    // The runs of `picture`, whose alpha byte is where `layout` puts it. None (empty())
    // for an unusable view, or when the runs would be too many to pay: shorter than
    // 2 * kMinRun pixels on average.
    static AlphaRuns of(const ConstPixelView& picture, const PixelLayout& layout);
    // The same runs, and a copy of the pixels of every run but the clear ones, packed end
    // to end in reading order: a blit along the runs then reads one stream of the bytes it
    // draws instead of a span of every row of the picture (a turned copy is mostly clear
    // box around its picture, read cold). Mixed runs are packed premultiplied (each colour
    // byte times alpha / 255, rounded down as mul8 does, alpha as it is), the product an
    // untinted blend or add takes of every pixel, made once.
    static AlphaRuns packed(const ConstPixelView& picture, const PixelLayout& layout);

    bool empty() const { return m_rowStart.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row y's runs, left to right; the first starts at 0, the last ends at width().
    // The packed pixels (packed() only; else empty): run r's first pixel is at
    // packedPixels()[r.at].
    std::span<const std::uint32_t> packedPixels() const { return m_packed; }
    std::span<const Run> row(int y) const {
        return {m_runs.data() + m_rowStart[static_cast<std::size_t>(y)],
                m_runs.data() + m_rowStart[static_cast<std::size_t>(y) + 1]};
    }

private:
    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_rowStart; // height + 1 entries
    std::vector<std::uint32_t> m_packed;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine::canvas
