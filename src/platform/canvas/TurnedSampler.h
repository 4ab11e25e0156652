#pragma once

#include "engine/render/PixelRect.h"
#include "platform/canvas/SoftwareRaster.h"

#include <cstdint>

namespace engine::canvas {

// Fills a picture with a rect of another, resized, mirrored and turned: each pixel whose
// centre falls inside the turned rect takes the source at the matching point, the nearest
// pixel or the four around it blended (bilinear, clamped at the rect's edges as a GPU's
// clamped texture is); the others are cleared. Channels are bytes handled alike, so any
// 32-bit layout is sampled as it is.
class TurnedSampler {
public:
    struct Turn {
        PixelRect src{};   // of the source, inside it
        float width = 0.f; // the rect as drawn, in target pixels
        float height = 0.f;
        bool flipX = false;
        bool flipY = false;
        bool linear = false;
        float cos = 1.f; // of the clockwise angle (y down)
        float sin = 0.f;
        float centreX = 0.f; // the rect's centre in the target's pixels
        float centreY = 0.f;
        // Multiplies each byte of every sample (as mul8): a tint packed in the pictures'
        // layout; all ones leaves the samples as they are.
        std::uint32_t tint = 0xffffffffu;
    };

    // Every pixel of `target` written. Nothing is read outside `turn.src`; a source rect
    // not inside `source` leaves the target cleared.
    static void fill(const PixelView& target, const ConstPixelView& source, const Turn& turn);
};

} // namespace engine::canvas
