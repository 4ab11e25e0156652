#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "platform/canvas/AlphaRuns.h"
#include "platform/canvas/Blitter.h"
#include "platform/canvas/PixelBlend.h"
#include "platform/canvas/SoftwareRaster.h"

#include <cstdint>
#include <vector>

namespace engine::canvas {

// A listed picture's pixels in memory, its alpha runs when it has them, and whether it is
// sampled bilinearly where it is resized or turned (else at the nearest pixel).
struct PictureMemory {
    ConstPixelView pixels;
    const AlphaRuns* runs = nullptr;
    bool linear = false;
};

// Draws a frame's commands into memory: plain copies with the blitter, turned, mirrored
// or resized ones and triangles with the triangle filler.
class CommandPainter {
public:
    explicit CommandPainter(const PixelLayout& layout,
                            Blitter::Kernel kernel = Blitter::Kernel::Best);

    // Command `c` of `list` drawn into `target` within `clip`; `picture` is its picture's
    // memory (none for untextured triangles and clears). `reach`, when given, is the view
    // the frame is drawn whole within and `clip` a part of it: the pixels inside `clip`
    // come out as drawing the whole view makes them, and a clear keeps to `clip`.
    void draw(const DrawList& list, const DrawCommand& c, const PixelView& target,
              const PixelRect& clip, const PictureMemory& picture,
              const PixelRect* reach = nullptr);

    // Drops what draw() worked out for the command drawn last (its triangles' boxes), as
    // when its list is about to change.
    void forget() { m_boxesOf = nullptr; }

    const Blitter& blitter() const { return m_blitter; }
    const SoftwareRaster& raster() const { return m_raster; }

private:
    void drawTurnedCopy(const PixelView& target, const PixelRect& clip,
                        const ConstPixelView& source, const DrawCommand& c, const PixelRect* reach,
                        bool linear) const;

    Blitter m_blitter;
    SoftwareRaster m_raster;
    std::vector<RasterVertex> m_corners;
    std::vector<int> m_subset; // indices of the triangles drawn again
    // The boxes of the triangles of one command being drawn again in parts.
    const DrawCommand* m_boxesOf = nullptr;
    std::vector<float> m_triangleBoxes; // x0, y0, x1, y1 a triangle
    std::vector<std::uint8_t> m_shapes; // SoftwareRaster::shapes of that command
};

} // namespace engine::canvas
