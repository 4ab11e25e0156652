#include "engine/render/ViewClip.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Worked in double: corners may sit near the float range, where float differences overflow.
DrawVertex between(const DrawVertex& a, const DrawVertex& b, double t) {
    const auto mix = [t](float p, float q) {
        return static_cast<float>(static_cast<double>(p) +
                                  (static_cast<double>(q) - static_cast<double>(p)) * t);
    };
    const auto mix8 = [t](std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(p + (q - p) * t, 0.0, 255.0)));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
             mix8(a.color.a, b.color.a)},
            {mix(a.texCoord.x, b.texCoord.x), mix(a.texCoord.y, b.texCoord.y)}};
}

// One side of the view: points with sign * coordinate <= sign * limit are inside.
struct Side {
    bool vertical; // compares x (else y)
    double limit;
    double sign;

    double distance(const DrawVertex& v) const {
        return sign * (static_cast<double>(vertical ? v.position.x : v.position.y) - limit);
    }
};

// Sutherland-Hodgman: keeps the part of the polygon `in` (n corners) on the inner side,
// writing at most `room` corners (a convex polygon gains at most one per cut).
int cut(const DrawVertex* in, int n, const Side& side, DrawVertex* out, int room) {
    int m = 0;
    for (int i = 0; i < n && m < room; ++i) {
        const DrawVertex& a = in[i];
        const DrawVertex& b = in[(i + 1) % n];
        const double da = side.distance(a), db = side.distance(b);
        if (da <= 0.0) {
            out[m++] = a;
        }
        if ((da <= 0.0) != (db <= 0.0) && m < room) {
            out[m++] = between(a, b, da / (da - db));
        }
    }
    return m;
}

} // namespace

ViewClip::Placement ViewClip::place(const DrawVertex (&quad)[4]) const {
    const float bandX = static_cast<float>(std::max(m_view.w, m_view.h));
    const float left = static_cast<float>(m_view.x) - bandX;
    const float right = static_cast<float>(m_view.x + m_view.w) + bandX;
    const float top = static_cast<float>(m_view.y) - bandX;
    const float bottom = static_cast<float>(m_view.y + m_view.h) + bandX;
    Placement placement = Placement::Near;
    for (const DrawVertex& v : quad) {
        const float x = v.position.x, y = v.position.y;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(v.texCoord.x) ||
            !std::isfinite(v.texCoord.y)) {
            return Placement::Unusable;
        }
        if (x < left || x > right || y < top || y > bottom) {
            placement = Placement::Far;
        }
    }
    return placement;
}

int ViewClip::clip(const DrawVertex (&quad)[4], DrawVertex (&out)[kMaxVertices]) const {
    if (m_view.w <= 0 || m_view.h <= 0) {
        return 0;
    }
    const Side sides[4] = {
        {true, static_cast<double>(m_view.x), -1.0},
        {true, static_cast<double>(m_view.x) + m_view.w, 1.0},
        {false, static_cast<double>(m_view.y), -1.0},
        {false, static_cast<double>(m_view.y) + m_view.h, 1.0},
    };
    // Each cut adds at most one corner: 4 + 4 fit in kMaxVertices.
    DrawVertex a[kMaxVertices];
    DrawVertex b[kMaxVertices];
    std::copy(std::begin(quad), std::end(quad), a);
    int n = 4;
    for (const Side& side : sides) {
        n = cut(a, n, side, b, kMaxVertices);
        std::copy(b, b + n, a);
        if (n < 3) {
            return 0;
        }
    }
    std::copy(a, a + n, out);
    return n;
}

int ViewClip::fit(const DrawVertex (&quad)[4], DrawVertex (&out)[kMaxVertices]) const {
    switch (place(quad)) {
    case Placement::Unusable:
        return 0;
    case Placement::Near:
        std::copy(std::begin(quad), std::end(quad), out);
        return 4;
    case Placement::Far:
        break;
    }
    return clip(quad, out);
}

} // namespace engine
