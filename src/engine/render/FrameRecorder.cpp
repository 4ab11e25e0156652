#include "engine/render/FrameRecorder.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ByteProduct.h"
#include "engine/render/ParticleBlend.h"
#include "engine/render/ViewClip.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t unitTo8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// A rect of target pixels, not yet whole.
struct Box {
    float x, y, w, h;
};

} // namespace

FrameRecorder::FrameRecorder(PictureSource& pictures, Backend& backend)
    : m_pictures(pictures), m_backend(backend) {}

void FrameRecorder::begin(const PixelRect& clip, const PixelRect& output, Color4B clear,
                          bool listing) {
    m_clip = clip;
    m_output = output;
    m_clear = clear;
    m_listing = listing;
    m_turnedCopies = listing;
    m_diverted = false;
    m_list.clear();
    // The clear waits for the first draw: an opaque picture over the whole target makes
    // it needless.
    m_clearPending = true;
}

void FrameRecorder::emit(const DrawCommand& command) {
    m_list.add(command);
    if (!m_listing) {
        m_backend.run(m_list, command);
    }
}

void FrameRecorder::emitTriangles(const ListedPicture* picture, BlendMode blend) {
    if (m_indices.empty()) {
        return;
    }
    clearIfPending();
    m_list.addTriangles(picture, picture ? picture->serial : 0, picture && picture->opaque, blend,
                        m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                        static_cast<int>(m_indices.size()));
    if (!m_listing) {
        m_backend.run(m_list, m_list.commands().back());
    }
    m_vertices.clear();
    m_indices.clear();
}

void FrameRecorder::clearIfPending() {
    if (!m_clearPending) {
        return;
    }
    m_clearPending = false;
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = m_clear;
    emit(clear);
}

void FrameRecorder::visit(Node* node, const AffineTransform& parentToPixels,
                          std::uint8_t inheritedOpacity, Color3B inheritedColor) {
    if (!node->isVisible()) {
        return;
    }
    // Transitions and nodes under a grid effect draw themselves, through the renderer, as
    // the frame is drawn: a frame being listed is given up and drawn again that way.
    if (m_listing) {
        if (m_diverted) {
            return;
        }
        if (m_backend.diverts(node)) {
            m_diverted = true;
            return;
        }
    } else if (m_backend.divert(node, parentToPixels, inheritedOpacity, inheritedColor)) {
        return;
    }
    const AffineTransform toPixels = parentToPixels * node->nodeToParentTransform();
    const std::uint8_t opacity = mul8Nearest(node->getOpacity(), inheritedOpacity);
    const Color3B& own = node->getColor();
    const Color3B color{mul8Nearest(own.r, inheritedColor.r), mul8Nearest(own.g, inheritedColor.g),
                        mul8Nearest(own.b, inheritedColor.b)};

    // Menus pass their look on to their items, and items to their images, so that fading
    // or tinting a button fades or tints what it shows.
    const bool passOn = node->passesLookOn();
    const std::uint8_t childOpacity = passOn ? opacity : 255;
    const Color3B childColor = passOn ? color : Color3B{};

    // Children are kept sorted by z-order then arrival: those below 0 go under the node.
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        visit(children[i], toPixels, childOpacity, childColor);
    }

    const Color4B vertexColor{color.r, color.g, color.b, opacity};
    switch (node->drawKind()) {
    case Node::DrawKind::Sprite:
        drawSprite(static_cast<const Sprite&>(*node), toPixels, vertexColor);
        break;
    case Node::DrawKind::LayerColor:
        drawColorLayer(static_cast<const LayerColor&>(*node), toPixels, vertexColor);
        break;
    case Node::DrawKind::ParticleSystem:
        drawParticles(static_cast<const ParticleSystem&>(*node), toPixels);
        break;
    case Node::DrawKind::None:
    case Node::DrawKind::Custom: // drawn by the effects, above
        break;
    }

    for (; i < children.size(); ++i) {
        visit(children[i], toPixels, childOpacity, childColor);
    }
}

void FrameRecorder::drawSprite(const Sprite& sprite, const AffineTransform& toPixels,
                               Color4B color) {
    const Texture2D* texture = sprite.getTexture();
    const Size& size = sprite.getContentSize();
    if (!texture || color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
        return;
    }
    const ListedPicture* picture = m_pictures.picture(*texture);
    if (!picture) {
        return;
    }
    // The rect is in texture pixels, top row first; the quad's y runs up, so the rect's
    // top edge goes to the quad's top (y = h).
    const Rect& r = sprite.getTextureRect();
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    float u0 = r.minX() / tw, u1 = r.maxX() / tw;
    float vTop = r.minY() / th, vBottom = r.maxY() / th;
    if (sprite.isFlipX()) {
        std::swap(u0, u1);
    }
    if (sprite.isFlipY()) {
        std::swap(vTop, vBottom);
    }
    const float w = size.width, h = size.height;
    const DrawVertex quad[4] = {
        {(toPixels.apply(Vec2(0.f, 0.f))), color, {u0, vBottom}},
        {(toPixels.apply(Vec2(w, 0.f))), color, {u1, vBottom}},
        {(toPixels.apply(Vec2(w, h))), color, {u1, vTop}},
        {(toPixels.apply(Vec2(0.f, h))), color, {u0, vTop}},
    };
    const ViewClip::Placement placement = ViewClip(m_clip).place(quad);
    if (placement == ViewClip::Placement::Unusable) {
        return;
    }

    // Without skew the node's transform is a rotation of a scaled, maybe mirrored, rect:
    // a plain copy draws that exactly, and SDL's software rasteriser warps large textures
    // drawn as triangles. Only a skewed sprite (rotated under a parent scaled unevenly)
    // needs the triangles.
    const Vec2 ax{toPixels.a, toPixels.b}; // the node's x axis, in pixels
    const Vec2 ay{toPixels.c, toPixels.d}; // its y axis
    const float lx = ax.length(), ly = ay.length();
    if (lx <= 0.f || ly <= 0.f) {
        return;
    }
    const float skew = std::fabs(ax.x * ay.x + ax.y * ay.y) / (lx * ly);
    // A copy reaching far past the view would be resampled whole: such a sprite goes as
    // triangles cut to the view instead.
    if (skew < 1e-4f && placement == ViewClip::Placement::Near) {
        // An opaque picture at full opacity covers what is below: a plain copy is the same
        // and, on the software renderer, much cheaper than blending.
        const bool cover = color.a == 255 && m_pictures.isOpaque(*texture);
        if (!cover && m_pictures.isTransparent(*texture)) {
            return;
        }
        const PixelRect src{static_cast<int>(std::lround(r.minX())),
                            static_cast<int>(std::lround(r.minY())),
                            static_cast<int>(std::lround(r.size.width)),
                            static_cast<int>(std::lround(r.size.height))};
        const Vec2 centre = toPixels.apply(Vec2(w * 0.5f, h * 0.5f));
        const float pw = lx * w, ph = ly * h;
        // The picture's rows run down the node's -y axis; after turning the rect so its
        // x follows the node's x, its y is either that way or mirrored.
        const double angle = std::atan2(ax.y, ax.x);
        const float downX = static_cast<float>(-std::sin(angle));
        const float downY = static_cast<float>(std::cos(angle));
        const bool mirroredY = downX * -ay.x + downY * -ay.y < 0.f;
        const bool flipX = sprite.isFlipX();
        const bool flipY = sprite.isFlipY() != mirroredY;
        const double degrees = angle * 57.29577951308232;
        const bool turned = std::fabs(degrees) >= 1e-3;

        // Nothing of it inside the view (parked off screen, or in the letter-box).
        const float cosA = std::fabs(static_cast<float>(std::cos(angle)));
        const float sinA = std::fabs(static_cast<float>(std::sin(angle)));
        const float halfW = (cosA * pw + sinA * ph) * 0.5f;
        const float halfH = (sinA * pw + cosA * ph) * 0.5f;
        if (centre.x + halfW <= static_cast<float>(m_clip.x) ||
            centre.x - halfW >= static_cast<float>(m_clip.x + m_clip.w) ||
            centre.y + halfH <= static_cast<float>(m_clip.y) ||
            centre.y - halfH >= static_cast<float>(m_clip.y + m_clip.h)) {
            return;
        }

        const ListedPicture* source = picture;
        PixelRect from = src;
        bool mirrored = flipX || flipY;
        Box dst{centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
        const bool whole = m_pictures.prescales();
        if (whole) {
            // The software renderer draws whole pixels anyway, truncating the rect as here;
            // fixing it first lets a copy resampled to exactly that size be blitted as is.
            const PixelRect fixed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                                  static_cast<int>(pw), static_cast<int>(ph)};
            if (fixed.w <= 0 || fixed.h <= 0) {
                return;
            }
            dst = {static_cast<float>(fixed.x), static_cast<float>(fixed.y),
                   static_cast<float>(fixed.w), static_cast<float>(fixed.h)};
            if (turned && m_turnedCopies &&
                emitTurned(*texture, src, fixed, flipX, flipY, degrees, color, BlendMode::Blend,
                           true)) {
                return;
            }
            if (fixed.w != src.w || fixed.h != src.h || mirrored) {
                if (const ListedPicture* copy =
                        m_pictures.resizedPicture(*texture, src, fixed.w, fixed.h, flipX, flipY)) {
                    source = copy;
                    from = {0, 0, fixed.w, fixed.h};
                    mirrored = false;
                }
            }
        }
        const bool straight = !mirrored && !turned;
        // An opaque copy over every pixel of the target writes them all, clear or not.
        const PixelRect fixed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                              static_cast<int>(dst.w), static_cast<int>(dst.h)};
        PixelRect covered{};
        if (whole && cover && straight && intersect(fixed, m_clip, covered) &&
            covered == m_output) {
            m_clearPending = false;
        } else {
            clearIfPending();
        }
        DrawCommand copy;
        copy.kind = DrawCommand::Kind::Copy;
        copy.blend = cover ? BlendMode::None : BlendMode::Blend;
        copy.flip = !mirrored        ? Flip::None
                    : flipX && flipY ? Flip::Both
                    : flipX          ? Flip::Horizontal
                                     : Flip::Vertical;
        copy.opaque = source->opaque;
        copy.color = color;
        copy.picture = source;
        copy.serial = source->serial;
        copy.src = from;
        copy.dst = {dst.x, dst.y, dst.w, dst.h};
        copy.angle = straight ? 0.0 : degrees;
        emit(copy);
        return;
    }

    if (m_pictures.isTransparent(*texture)) {
        return;
    }
    drawQuad(picture, quad);
}

bool FrameRecorder::emitTurned(const Texture2D& texture, const PixelRect& src,
                               const PixelRect& rect, bool flipX, bool flipY, double degrees,
                               Color4B color, BlendMode blend, bool bakeTint) {
    // A copy tinted once blits its opaque runs as they are; one fading is tinted as it is
    // drawn, so a fade does not make a copy a frame.
    Color4B drawn = color;
    Color4B tint{255, 255, 255, 255};
    if (bakeTint && color.a == 255) {
        tint = color;
        drawn = {255, 255, 255, 255};
    }
    const PictureSource::Turned turned =
        m_pictures.turnedPicture(texture, src, rect.w, rect.h, flipX, flipY, degrees, tint);
    if (!turned.picture) {
        return false;
    }
    if (turned.transparent) {
        return true;
    }
    clearIfPending();
    DrawCommand blit;
    blit.kind = DrawCommand::Kind::Copy;
    blit.blend = blend;
    blit.opaque = turned.picture->opaque;
    blit.color = drawn;
    blit.picture = turned.picture;
    blit.serial = turned.picture->serial;
    blit.src = {0, 0, turned.width, turned.height};
    blit.dst = {static_cast<float>(rect.x + turned.offset.x),
                static_cast<float>(rect.y + turned.offset.y), static_cast<float>(turned.width),
                static_cast<float>(turned.height)};
    emit(blit);
    return true;
}

void FrameRecorder::drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels,
                                   Color4B color) {
    const Size& size = layer.getContentSize();
    if (color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
        return;
    }
    const float w = size.width, h = size.height;
    const DrawVertex quad[4] = {
        {(toPixels.apply(Vec2(0.f, 0.f))), color, {0.f, 0.f}},
        {(toPixels.apply(Vec2(w, 0.f))), color, {0.f, 0.f}},
        {(toPixels.apply(Vec2(w, h))), color, {0.f, 0.f}},
        {(toPixels.apply(Vec2(0.f, h))), color, {0.f, 0.f}},
    };
    drawQuad(nullptr, quad);
}

void FrameRecorder::drawQuad(const ListedPicture* picture, const DrawVertex (&quad)[4]) {
    m_vertices.clear();
    m_indices.clear();
    addQuad(ViewClip(m_clip), quad);
    emitTriangles(picture, BlendMode::Blend);
}

void FrameRecorder::addQuad(const ViewClip& view, const DrawVertex (&quad)[4]) {
    DrawVertex polygon[ViewClip::kMaxVertices];
    const int n = view.fit(quad, polygon);
    const int base = static_cast<int>(m_vertices.size());
    // A fan from the first corner; for the quad itself that is (0, 1, 2) and (0, 2, 3).
    for (int k = 0; k + 2 < n; ++k) {
        m_indices.insert(m_indices.end(), {base, base + k + 1, base + k + 2});
    }
    m_vertices.insert(m_vertices.end(), polygon, polygon + std::max(n, 0));
}

void FrameRecorder::drawParticles(const ParticleSystem& system, const AffineTransform& toPixels) {
    const ParticleArrays& p = system.particles();
    const Texture2D* texture = system.getTexture();
    if (p.count == 0 || !texture) {
        return;
    }
    const ListedPicture* picture = m_pictures.picture(*texture);
    if (!picture) {
        return;
    }
    const AffineTransform originToNode = system.originToNodeTransform();
    const BlendMode blend = blendModeOf(system.getBlendFunc());
    m_vertices.clear();
    m_indices.clear();
    m_vertices.reserve(p.count * 4);
    m_indices.reserve(p.count * 6);
    const ViewClip view(m_clip);
    // Drawn so far as triangles, in one batch; a blit in between draws them first, so the
    // particles keep their order.
    const auto flush = [&] { emitTriangles(picture, blend); };
    // On the software renderer an unturned particle under an unturned, unmirrored system
    // is a copy of the picture resampled to its whole-pixel size: a blit, far cheaper than
    // two textured triangles. A turned one, or one under a system turned and scaled
    // evenly, is a blit of a turned copy where turned copies are allowed; only a system skewed
    // or mirrored keeps the triangles.
    const bool unturned =
        toPixels.b == 0.f && toPixels.c == 0.f && toPixels.a > 0.f && toPixels.d < 0.f;
    const float systemScale = std::hypot(toPixels.a, toPixels.b);
    const float evenly = 1e-4f * systemScale;
    const bool blits = m_pictures.prescales() &&
                       (unturned || (std::fabs(toPixels.a + toPixels.d) <= evenly &&
                                     std::fabs(toPixels.b - toPixels.c) <= evenly &&
                                     toPixels.a * toPixels.d - toPixels.b * toPixels.c < 0.f));
    // The system's own turn on the screen, clockwise.
    const float systemDegrees =
        unturned ? 0.f : static_cast<float>(std::atan2(toPixels.b, toPixels.a) * 57.29577951308232);
    const PixelRect full{0, 0, texture->width(), texture->height()};
    // Blits take whole pixels; anything larger than this, or not a number, goes through
    // the triangles, which the view clip cuts or drops.
    constexpr float kBlitLimit = 16384.f;
    for (std::size_t i = 0; i < p.count; ++i) {
        const float half = p.size[i] * 0.5f;
        if (half <= 0.f) {
            continue;
        }
        const Vec2 origin = originToNode.apply(Vec2(p.originX[i], p.originY[i]));
        const Vec2 centre{p.x[i] + origin.x, p.y[i] + origin.y};
        const Color4B color{unitTo8(p.r[i]), unitTo8(p.g[i]), unitTo8(p.b[i]), unitTo8(p.a[i])};
        if (blits) {
            const Vec2 at = toPixels.apply(centre);
            const float pw = p.size[i] * (unturned ? toPixels.a : systemScale);
            const float ph = unturned ? p.size[i] * -toPixels.d : pw;
            const float degrees = p.rotation[i] + systemDegrees;
            const bool whole = std::abs(at.x) < kBlitLimit && std::abs(at.y) < kBlitLimit &&
                               pw < kBlitLimit && ph < kBlitLimit;
            if (whole) {
                const PixelRect dst{static_cast<int>(std::floor(at.x - pw * 0.5f)),
                                    static_cast<int>(std::floor(at.y - ph * 0.5f)),
                                    static_cast<int>(pw), static_cast<int>(ph)};
                const bool turned = std::fmod(degrees, 360.f) != 0.f;
                // A turned one reaches past its rect by at most half the diagonal.
                const int margin = turned ? (std::max(dst.w, dst.h) + 1) / 4 + 1 : 0;
                const PixelRect reach{dst.x - margin, dst.y - margin, dst.w + 2 * margin,
                                      dst.h + 2 * margin};
                PixelRect seen{};
                if (dst.w <= 0 || dst.h <= 0 || !intersect(reach, m_clip, seen)) {
                    continue;
                }
                if (turned) {
                    if (m_turnedCopies) {
                        flush();
                        if (emitTurned(*texture, full, dst, false, false, degrees, color, blend,
                                       false)) {
                            continue;
                        }
                    }
                } else if (const ListedPicture* copy =
                               dst.w == full.w && dst.h == full.h
                                   ? picture
                                   : m_pictures.resizedPicture(*texture, full, dst.w, dst.h, false,
                                                               false)) {
                    flush();
                    clearIfPending();
                    DrawCommand blit;
                    blit.kind = DrawCommand::Kind::Copy;
                    blit.blend = blend;
                    blit.opaque = copy->opaque;
                    blit.color = color;
                    blit.picture = copy;
                    blit.serial = copy->serial;
                    blit.src = {0, 0, dst.w, dst.h};
                    blit.dst = {static_cast<float>(dst.x), static_cast<float>(dst.y),
                                static_cast<float>(dst.w), static_cast<float>(dst.h)};
                    emit(blit);
                    continue;
                }
            }
        }
        // Clockwise degrees, y up.
        const float rad = -degreesToRadians(p.rotation[i]);
        const float c = std::cos(rad) * half, s = std::sin(rad) * half;
        const Vec2 ex{c, s};  // half the quad's x edge
        const Vec2 ey{-s, c}; // half its y edge
        const DrawVertex quad[4] = {
            {(toPixels.apply(centre - ex - ey)), color, {0.f, 1.f}},
            {(toPixels.apply(centre + ex - ey)), color, {1.f, 1.f}},
            {(toPixels.apply(centre + ex + ey)), color, {1.f, 0.f}},
            {(toPixels.apply(centre - ex + ey)), color, {0.f, 0.f}},
        };
        addQuad(view, quad);
    }
    flush();
}

} // namespace engine
