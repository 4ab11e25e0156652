#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A whole pixel on a target (rows running down).
struct PixelPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const PixelPoint&) const = default;
};

// A rectangle of whole pixels on a target (x, y its top-left, rows running down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

// The part both rects share, in `out`; false, and an empty `out`, when they share nothing
// or either is empty. Worked in 64 bits: a clip may reach to the end of the int range.
inline bool intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
    if (a.empty() || b.empty()) {
        out.w = out.h = 0;
        return false;
    }
    const std::int64_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const std::int64_t x1 = std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w);
    const std::int64_t y1 = std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h);
    out = {static_cast<int>(x0), static_cast<int>(y0),
           static_cast<int>(std::max<std::int64_t>(x1 - x0, 0)),
           static_cast<int>(std::max<std::int64_t>(y1 - y0, 0))};
    return !out.empty();
}

} // namespace engine
