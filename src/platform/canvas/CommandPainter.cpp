/*
 * Carries out one draw command at a time on pixels in memory. Clears and plain copies go straight
 * to the blitter, other copies become a quad of two triangles, and triangle lists are turned into
 * raster vertices first. When only a part of the view is drawn again, a triangle list is also cut
 * down to the triangles near that part. The boxes and shapes used for this are kept between calls
 * under the command's address, so forget() has to come before the list changes.
 */
#include "platform/canvas/CommandPainter.h"

#include "platform/canvas/CommandBounds.h"

#include <algorithm>
#include <cmath>

namespace engine::canvas {

// Both drawers get the same layout, so their pixels can mix on one target; the kernel choice
// concerns the blitter alone.
CommandPainter::CommandPainter(const PixelLayout& layout, Blitter::Kernel kernel)
    : m_blitter(layout, kernel), m_raster(layout) {}

void CommandPainter::draw(const DrawList& list, const DrawCommand& c, const PixelView& target,
                          const PixelRect& clip, const PictureMemory& picture,
                          const PixelRect* reach) {
    const PixelRect all{0, 0, target.width, target.height};
    const ConstPixelView& source = picture.pixels;
    const bool textured = source.pixels != nullptr;
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        // The letter-box too, unless only part of the view is being drawn again.
        m_blitter.fill(target, reach ? clip : all, all, c.color, BlendMode::None);
        return;
    case DrawCommand::Kind::Copy:
        if (c.isPlainBlit()) {
            // An opaque picture's alpha bytes already say so in memory: copied untinted,
            // its rows go as they are.
            const bool asItIs = c.opaque &&
                                (c.blend == BlendMode::None || c.blend == BlendMode::Blend) &&
                                c.color == Color4B{255, 255, 255, 255};
            // With asItIs the opaque flag is dropped and the mode is None, so the alpha bytes are
            // copied as stored. An opaque BLEND copy tinted to alpha 128 fails the colour test: it
            // keeps the flag and its own mode, because the target must show through.
            m_blitter.blit(target, clip, source, c.src,
                           {static_cast<int>(c.dst.origin.x), static_cast<int>(c.dst.origin.y)},
                           c.opaque && !asItIs, c.color, asItIs ? BlendMode::None : c.blend,
                           picture.runs);
        } else {
            drawTurnedCopy(target, clip, source, c, reach, picture.linear);
        }
        return;
    case DrawCommand::Kind::Triangles:
        break;
    }
    const DrawVertex* v = list.vertices(c);
    // Scratch space reused from call to call, refilled for each triangle command.
    m_corners.resize(c.count);
    const float w = static_cast<float>(source.width);
    const float h = static_cast<float>(source.height);
    for (std::uint32_t k = 0; k < c.count; ++k) {
        // Texture coordinates arrive as fractions of the picture and leave in its pixels: 0.5
        // across a picture 64 wide becomes 32.
        m_corners[k] = {v[k].position.x, v[k].position.y, v[k].texCoord.x * w, v[k].texCoord.y * h,
                        v[k].color.r,    v[k].color.g,    v[k].color.b,        v[k].color.a};
    }
    const int* indices = list.indices(c);
    int indexCount = static_cast<int>(c.indexCount);
    // Several parts of one command may be drawn in turn, and the address test lets the later ones
    // reuse the boxes and shapes of the first. Drawing another triangle command this way in
    // between replaces them.
    if (reach) {
        // Only the triangles reaching into the part drawn again; their boxes are worked
        // out once a command.
        if (m_boxesOf != &c) {
            m_boxesOf = &c;
            m_triangleBoxes.clear();
            // An incomplete triple at the end is left out: 7 indices give 2 boxes. A triangle
            // without valid corners still gets its four floats, so box t belongs to the indices
            // from t * 3 on.
            for (int k = 0; k + 2 < indexCount; k += 3) {
                const TriangleBox b = triangleBox(v, c.count, indices, static_cast<std::size_t>(k));
                m_triangleBoxes.insert(m_triangleBoxes.end(), {b.x0, b.y0, b.x1, b.y1});
            }
            m_raster.shapes(m_corners.data(), static_cast<int>(c.count), indices, indexCount,
                            textured, m_shapes);
        }
        m_subset.clear();
        // One pixel wider on each side, so that a triangle touching the clip only through rounding
        // is not missed: a clip from 10 to 30 tests 9 to 31.
        const float left = static_cast<float>(clip.x) - 1.f;
        const float top = static_cast<float>(clip.y) - 1.f;
        const float right = static_cast<float>(clip.x + clip.w) + 1.f;
        const float bottom = static_cast<float>(clip.y + clip.h) + 1.f;
        const auto reaches = [&](std::size_t t) {
            const float* b = m_triangleBoxes.data() + t * 4;
            // An empty box fails here by itself, as its right end of -1e30 lies left of the clip.
            return b[2] >= left && b[0] <= right && b[3] >= top && b[1] <= bottom;
        };
        const std::size_t triangles = m_triangleBoxes.size() / 4;
        // A picture's two triangles stay together: the second drawn alone would sample its
        // own edge, not the parallelogram's.
        for (std::size_t t = 0; t < m_shapes.size() && t < triangles; ++t) {
            // The entry says how many triangles from t on go together; 0 skips this one. The cap
            // keeps a group from running past the last entry.
            const std::size_t n = std::min<std::size_t>(m_shapes[t], m_shapes.size() - t);
            if (n == 0 || !(reaches(t) || (n == 2 && reaches(t + 1)))) {
                continue;
            }
            const int* first = indices + t * 3;
            // Groups are added in list order, so overlapping triangles blend in the same order as
            // in a whole draw. The indices are copied unchanged and still refer to the full
            // m_corners.
            m_subset.insert(m_subset.end(), first, first + 3 * n);
            // The loop's own step adds the last one: a pair at t = 4 copies indices 12 to 17 and
            // goes on at 6.
            t += n - 1;
        }
        if (m_subset.empty()) {
            return;
        }
        indices = m_subset.data();
        indexCount = static_cast<int>(m_subset.size());
    }
    m_raster.drawTriangles(target, clip, textured ? &source : nullptr, c.opaque, m_corners.data(),
                           static_cast<int>(c.count), indices, indexCount, c.blend, reach,
                           picture.linear);
}

void CommandPainter::drawTurnedCopy(const PixelView& target, const PixelRect& clip,
                                    const ConstPixelView& source, const DrawCommand& c,
                                    const PixelRect* reach, bool linear) const {
    // The rect turned clockwise about its centre, the picture mirrored as asked: the same
    // two triangles SDL's copy would fill.
    const double rad = c.angle * 0.017453292519943295;
    // Target y grows downwards, so a positive angle turns clockwise. At 90 degrees the top-left
    // corner of a 40 by 20 rect goes from (-20, -10) to (10, -20) about the centre.
    const float cosA = static_cast<float>(std::cos(rad));
    const float sinA = static_cast<float>(std::sin(rad));
    const Rect& d = c.dst;
    const float cx = d.origin.x + d.size.width * 0.5f, cy = d.origin.y + d.size.height * 0.5f;
    float u0 = static_cast<float>(c.src.x), u1 = static_cast<float>(c.src.x + c.src.w);
    float v0 = static_cast<float>(c.src.y), v1 = static_cast<float>(c.src.y + c.src.h);
    // Only the picture coordinates are swapped and the corners stay put, so the picture is
    // mirrored within the rect before the turn.
    if (flips(c.flip, Flip::Horizontal)) {
        std::swap(u0, u1);
    }
    if (flips(c.flip, Flip::Vertical)) {
        std::swap(v0, v1);
    }
    const float hw = d.size.width * 0.5f, hh = d.size.height * 0.5f;
    // Corners run top-left, top-right, bottom-right, bottom-left; us and vs must keep this order.
    const float dx[4] = {-hw, hw, hw, -hw};
    const float dy[4] = {-hh, -hh, hh, hh};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    RasterVertex quad[4];
    for (int k = 0; k < 4; ++k) {
        quad[k] = {cx + dx[k] * cosA - dy[k] * sinA,
                   cy + dx[k] * sinA + dy[k] * cosA,
                   us[k],
                   vs[k],
                   c.color.r,
                   c.color.g,
                   c.color.b,
                   c.color.a};
    }
    // Both triangles share the diagonal from corner 0 to corner 2, which together cover the rect
    // once.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    m_raster.drawTriangles(target, clip, &source, c.opaque, quad, 4, kQuad, 6, c.blend, reach,
                           linear);
}

} // namespace engine::canvas
