/*
 * Works out which target pixels a command, or one triangle of it, may touch. For copies and
 * triangles boundsOf finds a box in floats and hands it to pixelBox, which rounds it outwards to
 * whole pixels. triangleBox stops at the float box, leaving its caller to test it or round it. No
 * state is kept between calls.
 */
#include "platform/canvas/CommandBounds.h"

#include <algorithm>
#include <cmath>

namespace engine::canvas {

PixelRect pixelBox(float x0, float y0, float x1, float y1) {
    // Floor and ceiling by conversion (std::floor is a library call on plain SSE2), exact
    // within the limit; NaN goes to the lower end.
    static constexpr float kLimit = 1.0e6f;
    // The order of std::max's arguments matters: comparing with NaN is false, so it returns the
    // first one, -kLimit. Held to this range, each value also fits an int.
    const auto clamp = [](float v) { return std::min(std::max(-kLimit, v), kLimit); };
    // The conversion cuts towards zero, so a negative fraction needs one less: -2.5 becomes -2,
    // then -3, and -4 with the margin. hi mirrors this: 2.5 becomes 2, then 3, and 4.
    const auto lo = [&](float v) {
        const float c = clamp(v);
        const int i = static_cast<int>(c);
        return i - (static_cast<float>(i) > c ? 1 : 0) - 1;
    };
    const auto hi = [&](float v) {
        const float c = clamp(v);
        const int i = static_cast<int>(c);
        return i + (static_cast<float>(i) < c ? 1 : 0) + 1;
    };
    const int left = lo(x0), top = lo(y0);
    return PixelRect{left, top, hi(x1) - left, hi(y1) - top};
}

TriangleBox triangleBox(const DrawVertex* v, std::uint32_t count, const int* idx, std::size_t k) {
    TriangleBox box;
    for (std::size_t j = 0; j < 3; ++j) {
        const int n = idx[k + j];
        if (n >= 0 && static_cast<std::uint32_t>(n) < count) {
            box.x0 = std::min(box.x0, v[n].position.x);
            box.y0 = std::min(box.y0, v[n].position.y);
            box.x1 = std::max(box.x1, v[n].position.x);
            box.y1 = std::max(box.y1, v[n].position.y);
        }
    }
    return box;
}

PixelRect boundsOf(const DrawList& list, const DrawCommand& c, const PixelRect& all) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        return all;
    case DrawCommand::Kind::Copy: {
        const Rect& d = c.dst;
        if (c.angle == 0.0) {
            return pixelBox(d.origin.x, d.origin.y, d.origin.x + d.size.width,
                            d.origin.y + d.size.height);
        }
        // Turned about its centre: within the circle through its corners.
        const float r = 0.5f * std::hypot(d.size.width, d.size.height);
        // A 6 by 8 rect gives r = 5, so its box is 10 by 10 before rounding, whatever the angle.
        const float cx = d.origin.x + d.size.width * 0.5f;
        const float cy = d.origin.y + d.size.height * 0.5f;
        return pixelBox(cx - r, cy - r, cx + r, cy + r);
    }
    case DrawCommand::Kind::Triangles: {
        const DrawVertex* v = list.vertices(c);
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
        // Takes in vertices no index uses too, so the box can be larger than what is drawn.
        for (std::uint32_t k = 1; k < c.count; ++k) {
            x0 = std::min(x0, v[k].position.x);
            y0 = std::min(y0, v[k].position.y);
            x1 = std::max(x1, v[k].position.x);
            y1 = std::max(y1, v[k].position.y);
        }
        return pixelBox(x0, y0, x1, y1);
    }
    }
    return all;
}

} // namespace engine::canvas
