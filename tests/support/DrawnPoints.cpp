/*
 * Finds where a sprite's picture really shows, from the alpha of its texture, and converts those
 * texels to window points. drawnTapPoints() first shrinks the texture rectangle to the bounds of
 * its drawn texels, then looks inside them for the solid texel nearest each of five aims.
 * drawnTexel() and texelWindowPoint() are the shared steps, which the mask of drawn points uses
 * too.
 */
#include "support/DrawnPoints.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace salon::test {

namespace {

constexpr int kSolidAlpha = 128;
// A texel is solid when every texel within this many of it is drawn, so a tap there lies
// well inside the picture, not on its anti-aliased rim.
constexpr int kSolidRadius = 2;

} // namespace

bool drawnTexel(const engine::Texture2D& t, int u, int v) {
    if (u < 0 || v < 0 || u >= t.width() || v >= t.height()) {
        return false;
    }
    // Pixels are four bytes each with alpha last: in a texture 10 wide, texel (3, 2) is pixel 23
    // and its alpha is byte 95.
    const auto i = (static_cast<std::size_t>(v) * static_cast<std::size_t>(t.width()) +
                    static_cast<std::size_t>(u)) *
                       4 +
                   3;
    return t.pixels()[i] >= kSolidAlpha;
}

namespace {

bool solid(const engine::Texture2D& t, int u, int v) {
    for (int dv = -kSolidRadius; dv <= kSolidRadius; ++dv) {
        for (int du = -kSolidRadius; du <= kSolidRadius; ++du) {
            if (!drawnTexel(t, u + du, v + dv)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

engine::Vec2 texelWindowPoint(const engine::Sprite& s, int u, int v) {
    const engine::Rect& r = s.getTextureRect();
    const float x = static_cast<float>(u) - r.origin.x + 0.5f;
    // Texture rows run downwards but node space runs upwards, so v is flipped. For a rectangle at
    // y 10 and 20 high, row 10 maps to 19.5 and row 29 to 0.5.
    const float y = r.origin.y + r.size.height - static_cast<float>(v) - 0.5f;
    return s.convertToWorldSpace({x, y});
}

std::vector<engine::Vec2> drawnTapPoints(const engine::Sprite& s) {
    const engine::Texture2D* t = s.getTexture();
    if (!t) {
        return {};
    }
    const engine::Rect& r = s.getTextureRect();
    const int u0 = static_cast<int>(r.origin.x), v0 = static_cast<int>(r.origin.y);
    const int u1 = u0 + static_cast<int>(r.size.width), v1 = v0 + static_cast<int>(r.size.height);
    // The bounds start inside out, so a picture with no drawn texel leaves bu1 below bu0 and is
    // caught after the scan.
    int bu0 = u1, bv0 = v1, bu1 = u0 - 1, bv1 = v0 - 1;
    for (int v = v0; v < v1; ++v) {
        for (int u = u0; u < u1; ++u) {
            if (drawnTexel(*t, u, v)) {
                bu0 = std::min(bu0, u), bu1 = std::max(bu1, u);
                bv0 = std::min(bv0, v), bv1 = std::max(bv1, v);
            }
        }
    }
    if (bu1 < bu0) {
        return {};
    }
    const float w = static_cast<float>(bu1 - bu0), h = static_cast<float>(bv1 - bv0);
    const std::array<std::array<float, 2>, 5> aims{
        {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}};
    std::vector<engine::Vec2> points;
    for (const auto& aim : aims) {
        const float au = static_cast<float>(bu0) + aim[0] * w;
        const float av = static_cast<float>(bv0) + aim[1] * h;
        float best = 1e9f;
        int bu = -1, bv = -1;
        for (int v = bv0; v <= bv1; ++v) {
            for (int u = bu0; u <= bu1; ++u) {
                const float d = std::hypot(static_cast<float>(u) - au, static_cast<float>(v) - av);
                // Testing the distance first spares the 25-texel check for texels that cannot win;
                // on a tie the earlier one stays.
                if (d < best && solid(*t, u, v)) {
                    best = d, bu = u, bv = v;
                }
            }
        }
        // Each aim searches the whole bounds, so a picture too thin to hold a solid texel gives no
        // points at all, and a tiny one may give the same point repeatedly.
        if (bu >= 0) {
            points.push_back(texelWindowPoint(s, bu, bv));
        }
    }
    return points;
}

} // namespace salon::test
