#pragma once

#include "platform/canvas/AlphaRuns.h"
#include "platform/canvas/PixelBlend.h"
#include "platform/canvas/SoftwareRaster.h"

#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"

namespace engine::canvas {

// Draws pictures 1:1 and fills rectangles straight into 32-bit pixels in memory, composing
// every pixel exactly as blendPixel does (PixelBlend.h), whole rows at a time.
//
// Bad input draws nothing rather than failing: null pixels, empty or negative rectangles,
// a pitch shorter than the width, rectangles partly or wholly outside the source, the
// clip or the target, coordinates whose sums overflow an int.
class Blitter {
public:
    // Which loops draw: the fastest the CPU has, or the portable ones that CPUs without
    // SSE2 run (the same pixels; for tests and measurements on machines that have SSE2).
    enum class Kernel { Best, Portable };

    // Target and pictures share this 32-bit layout (one whose channels are not four whole
    // bytes is taken as RGBA32's). For XRGB targets, ARGB pictures with the same channel
    // places share it too.
    explicit Blitter(const PixelLayout& layout, Kernel kernel = Kernel::Best);

    // Rect `from` of `source`, drawn 1:1 with its top-left at `at` (target pixels), cut to
    // `clip` and to the target. `opaque`: the source has no alpha to read (XRGB pictures,
    // or fully opaque ones): its alpha byte counts as 255. `tint`: colour and alpha
    // modulation, each channel multiplied (255 = unchanged). `mode` as BlendMode
    // (NONE, BLEND, ADD, MOD, MUL; anything else as BLEND). `runs`, when given and of the
    // source's size, are the source's alpha runs: BLEND and ADD then skip its clear runs
    // and BLEND copies its opaque ones, with the same pixels as without.
    void blit(const PixelView& target, const PixelRect& clip, const ConstPixelView& source,
              const PixelRect& from, PixelPoint at, bool opaque, Color4B tint, BlendMode mode,
              const AlphaRuns* runs = nullptr) const;

    // `rect` (cut to clip and target) filled with `color` composed with `mode`, as
    // SDL_RenderFillRect does on its software renderer (NONE writes the colour).
    void fill(const PixelView& target, const PixelRect& clip, const PixelRect& rect, Color4B color,
              BlendMode mode) const;

    const PixelLayout& layout() const { return m_layout; }

private:
    PixelLayout m_layout;
    bool m_vector = false;
    bool m_wide = false; // AVX2 for the rows that have a loop for it
};

} // namespace engine::canvas
