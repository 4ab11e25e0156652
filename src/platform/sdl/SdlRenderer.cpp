#include "platform/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "platform/canvas/ByteProduct.h"
#include "platform/canvas/ViewClip.h"
#include "platform/sdl/BlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

using canvas::ConstPixelView;
using canvas::PixelView;
using canvas::RedrawPlan;
using canvas::ViewClip;

namespace {

std::uint8_t unitTo8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// `rect` of one picture in memory copied to the same place in another (pitches in pixels).
void copyRect(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
              const PixelRect& rect) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toPitch + rect.x,
                    from + static_cast<std::ptrdiff_t>(y) * fromPitch + rect.x,
                    static_cast<std::size_t>(rect.w) * 4);
    }
}

// The listed picture of a command as the store holds it: the renderer lists nothing else.
const StoredPicture* stored(const DrawCommand& c) {
    return static_cast<const StoredPicture*>(c.picture);
}

// Its pixels in memory, if it has them (a picture only the device has does not).
canvas::PictureMemory memoryOf(const DrawCommand& c) {
    const StoredPicture* p = stored(c);
    const SDL_Surface* s = p ? p->pixels : nullptr;
    if (!s) {
        return {};
    }
    return {ConstPixelView{static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h},
            &p->runs};
}

SDL_FRect toSdl(const Rect& r) {
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

SDL_RendererFlip toSdl(Flip f) {
    return static_cast<SDL_RendererFlip>((flips(f, Flip::Horizontal) ? SDL_FLIP_HORIZONTAL : 0) |
                                         (flips(f, Flip::Vertical) ? SDL_FLIP_VERTICAL : 0));
}

} // namespace

ViewMapping ViewMapping::fromDirector(const Director& director, Size output) {
    return {director.getFrameSize(), director.getViewport(), director.getViewScale(), output};
}

AffineTransform ViewMapping::pointsToPixels() const {
    const float kx = frame.width > 0.f ? output.width / frame.width : 1.f;
    const float ky = frame.height > 0.f ? output.height / frame.height : 1.f;
    // x' = (vp.x + s x) kx;  y' = H - (vp.y + s y) ky  (the target's rows run downwards).
    return {scale * kx,
            0.f,
            0.f,
            -scale * ky,
            viewport.origin.x * kx,
            output.height - viewport.origin.y * ky};
}

PixelRect ViewMapping::viewportPixels() const {
    const AffineTransform t = pointsToPixels();
    const Rect design{0.f, 0.f, viewport.size.width / std::max(scale, 1e-6f),
                      viewport.size.height / std::max(scale, 1e-6f)};
    const Rect px = t.apply(design);
    const int x0 = static_cast<int>(std::lround(px.minX()));
    const int y0 = static_cast<int>(std::lround(px.minY()));
    const int x1 = static_cast<int>(std::lround(px.maxX()));
    const int y1 = static_cast<int>(std::lround(px.maxY()));
    return {x0, y0, x1 - x0, y1 - y0};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat)
    : m_renderer(renderer), m_textures(renderer, targetFormat),
      m_painter(layoutOf(m_textures.format())), m_turned(m_textures.format()) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawScene(Node* scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    draw(scene, ViewMapping::fromDirector(Engine::current().director(),
                                          {static_cast<float>(w), static_cast<float>(h)}));
}

void SdlRenderer::invalidateDeviceObjects() {
    m_effects.dropTargets();
    m_turned.clear();
    m_textures.clear();
    m_frame.forget();
    m_last.clear();
    m_lastPlacement = {};
}

void SdlRenderer::setDirectTarget(std::function<SDL_Surface*()> target) {
    m_directTarget = std::move(target);
    m_frame.forget();
    m_last.clear();
}

void SdlRenderer::setRetained(bool on) {
    m_frame.setRetained(on);
}

SDL_Surface* SdlRenderer::directSurface() {
    if (!m_directTarget || !m_textures.prescales()) {
        return nullptr;
    }
    SDL_Surface* surface = m_directTarget();
    // SDL's own blits refuse a locked surface, and one that must be locked (RLE) cannot
    // be written in place.
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels || !surface->format ||
        surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0 ||
        surface->pitch % 4 != 0) {
        return nullptr;
    }
    // Pictures are kept in the target's layout; a target whose alpha byte is real but
    // whose opaque pictures have none is left to SDL.
    const Uint32 format = surface->format->format;
    const bool sameLayout = format == m_textures.format() && format == m_textures.opaqueFormat();
    const bool noAlpha =
        format == SDL_PIXELFORMAT_RGB888 && m_textures.format() == SDL_PIXELFORMAT_ARGB8888;
    return sameLayout || noAlpha ? surface : nullptr;
}

void SdlRenderer::draw(Node* scene, const ViewMapping& view) {
    // Outside the design area is letter-box: nodes parked off screen must not show there.
    m_clip = view.viewportPixels();
    m_output = {0, 0, static_cast<int>(view.output.width), static_cast<int>(view.output.height)};
    m_repeated = false;
    SDL_Surface* direct = directSurface();
    bool listed = false;
    // Listed first and drawn at the end, straight into memory; a frame that needs an
    // effect is drawn again through SDL as it goes.
    for (const bool listing : {true, false}) {
        if (listing && !direct) {
            continue;
        }
        m_listing = listing;
        m_diverted = false;
        m_list.clear();
        // The clear waits for the first draw: an opaque picture over the whole target
        // makes it needless.
        m_clearPending = true;
        const SDL_Rect clip = toSdl(m_clip);
        SDL_RenderSetClipRect(m_renderer, &clip);
        m_effects.beginFrame(view.pointsToPixels(), clip);
        if (scene) {
            visit(scene, view.pointsToPixels(), 255, Color3B{});
        }
        clearIfPending();
        m_effects.endFrame();
        if (listing && !m_diverted) {
            listed = true;
            break;
        }
    }
    m_listing = false;
    if (listed) {
        const PixelView target{static_cast<std::uint32_t*>(direct->pixels), direct->pitch / 4,
                               direct->w, direct->h};
        drawDirect(target);
    } else {
        // Drawn through SDL: what is kept no longer matches the target.
        m_frame.forget();
        m_last.clear();
        m_lastPlacement = {};
        m_lastCommands = m_list.size();
        m_lastReused = 0;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_textures.endFrame();
    m_turned.endFrame();
}

void SdlRenderer::drawDirect(const PixelView& target) {
    // SDL may have queued drawing of its own on the surface (a front end's clear).
    SDL_RenderFlush(m_renderer);
    const Placement here{target.pixels, target.width, target.height, target.pitch, m_clip};
    // Frames compare only on the same target, with the same view.
    const bool sameTarget = here == m_lastPlacement;
    m_lastPlacement = here;
    const std::size_t total = m_list.size();
    const RedrawPlan& plan =
        m_frame.plan(m_last, m_list, sameTarget, m_clip, target.width, target.height,
                     [](const DrawCommand& c) { return memoryOf(c).pixels.pixels != nullptr; });
    m_repeated = plan.unchanged;
    m_lastCommands = total;
    m_lastReused = plan.reused;
    if (plan.start == RedrawPlan::Start::Repeat) {
        // The target still holds this very frame.
        m_last.swap(m_list);
        return;
    }
    std::vector<std::uint32_t>& kept = m_frame.keptPixels();
    if (!plan.mend.empty()) {
        // Each run is drawn again from the first command as the whole view draws it.
        const PixelView keptView{kept.data(), target.width, target.width, target.height};
        m_painter.forget();
        for (const RedrawPlan::MendStep& step : plan.mend) {
            const DrawCommand& c = m_list.commands()[step.command];
            m_painter.draw(m_list, c, keptView, plan.mendRuns[step.run], memoryOf(c), &m_clip);
        }
        m_painter.forget();
    }
    const PixelRect all{0, 0, target.width, target.height};
    std::size_t from = plan.from;
    if (plan.start == RedrawPlan::Start::Tail) {
        for (const PixelRect& run : plan.copyBack) {
            copyRect(kept.data(), target.width, target.pixels, target.pitch, run);
        }
    } else {
        if (plan.copyKept) {
            copyRect(kept.data(), target.width, target.pixels, target.pitch, all);
        }
        if (plan.keep > from) {
            runDirect(target, from, plan.keep);
            SDL_RenderFlush(m_renderer);
            m_sdlPending = false;
            copyRect(target.pixels, target.pitch, kept.data(), target.width, all);
            from = plan.keep;
        }
    }
    runDirect(target, from, total);
    SDL_RenderFlush(m_renderer);
    m_sdlPending = false;
    m_last.swap(m_list);
}

void SdlRenderer::runDirect(const PixelView& target, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& c = m_list.commands()[i];
        const canvas::PictureMemory memory = memoryOf(c);
        if (c.kind != DrawCommand::Kind::Clear && c.picture && !memory.pixels.pixels) {
            // A picture only the device has.
            runSdl(c);
            m_sdlPending = true;
            continue;
        }
        if (m_sdlPending) {
            SDL_RenderFlush(m_renderer);
            m_sdlPending = false;
        }
        m_painter.draw(m_list, c, target, m_clip, memory);
    }
}

void SdlRenderer::runSdl(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear: {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(m_renderer);
        const SDL_Rect clip = toSdl(m_clip);
        SDL_RenderSetClipRect(m_renderer, &clip);
        return;
    }
    case DrawCommand::Kind::Copy: {
        SDL_Texture* texture = c.picture ? m_textures.device(*stored(c)) : nullptr;
        if (!texture) {
            return;
        }
        SDL_SetTextureBlendMode(texture, toSdl(c.blend));
        SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture, c.color.a);
        const SDL_Rect src = toSdl(c.src);
        const SDL_FRect dst = toSdl(c.dst);
        if (c.angle == 0.0 && c.flip == Flip::None) {
            SDL_RenderCopyF(m_renderer, texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(m_renderer, texture, &src, &dst, c.angle, nullptr, toSdl(c.flip));
        }
        return;
    }
    case DrawCommand::Kind::Triangles: {
        SDL_Texture* texture = nullptr;
        if (c.picture) {
            texture = m_textures.device(*stored(c));
            if (!texture) {
                return;
            }
            // Triangles take their colour from the vertices; a copy's modulation must not
            // leak.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, toSdl(c.blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, toSdl(c.blend));
        }
        // The list's corners hold what SDL_Vertex holds, in the same places.
        const DrawVertex* v = m_list.vertices(c);
        static_assert(sizeof(Color4B) == sizeof(SDL_Color));
        SDL_RenderGeometryRaw(m_renderer, texture, &v->position.x, sizeof(DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&v->color), sizeof(DrawVertex),
                              &v->texCoord.x, sizeof(DrawVertex), static_cast<int>(c.count),
                              m_list.indices(c), static_cast<int>(c.indexCount), sizeof(int));
        return;
    }
    }
}

void SdlRenderer::emit(const DrawCommand& command) {
    m_list.add(command);
    if (!m_listing) {
        runSdl(command);
    }
}

void SdlRenderer::emitTriangles(const StoredPicture* picture, BlendMode blend) {
    if (m_indices.empty()) {
        return;
    }
    clearIfPending();
    m_list.addTriangles(picture, picture ? picture->serial : 0, picture && picture->opaque, blend,
                        m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                        static_cast<int>(m_indices.size()));
    if (!m_listing) {
        runSdl(m_list.commands().back());
    }
    m_vertices.clear();
    m_indices.clear();
}

void SdlRenderer::clearIfPending() {
    if (!m_clearPending) {
        return;
    }
    m_clearPending = false;
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.color = m_clear;
    emit(clear);
}

void SdlRenderer::visit(Node* node, const AffineTransform& parentToPixels,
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
        if (m_effects.diverts(node)) {
            m_diverted = true;
            return;
        }
    } else if (m_effects.divert(node, parentToPixels, inheritedOpacity, inheritedColor)) {
        return;
    }
    const AffineTransform toPixels = parentToPixels * node->nodeToParentTransform();
    const std::uint8_t opacity = canvas::mul8Nearest(node->getOpacity(), inheritedOpacity);
    const Color3B& own = node->getColor();
    const Color3B color{canvas::mul8Nearest(own.r, inheritedColor.r),
                        canvas::mul8Nearest(own.g, inheritedColor.g),
                        canvas::mul8Nearest(own.b, inheritedColor.b)};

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

void SdlRenderer::drawSprite(const Sprite& sprite, const AffineTransform& toPixels, Color4B color) {
    const Texture2D* texture = sprite.getTexture();
    const Size& size = sprite.getContentSize();
    if (!texture || color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
        return;
    }
    const StoredPicture* picture = m_textures.picture(*texture);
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
        const bool cover = color.a == 255 && m_textures.isOpaque(*texture);
        if (!cover && m_textures.isTransparent(*texture)) {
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

        const StoredPicture* source = picture;
        PixelRect from = src;
        bool mirrored = flipX || flipY;
        SDL_FRect dst{centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
        const bool whole = m_textures.prescales();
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
            if (turned && m_listing &&
                emitTurnedCopy(*picture, src, fixed, flipX, flipY, degrees, color, BlendMode::Blend,
                               true)) {
                return;
            }
            if (fixed.w != src.w || fixed.h != src.h || mirrored) {
                if (const StoredPicture* copy = m_textures.scaledPicture(
                        *texture, toSdl(src), fixed.w, fixed.h, flipX, flipY)) {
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

    if (m_textures.isTransparent(*texture)) {
        return;
    }
    drawQuad(picture, quad);
}

bool SdlRenderer::emitTurnedCopy(const StoredPicture& picture, const PixelRect& src,
                                 const PixelRect& rect, bool flipX, bool flipY, double degrees,
                                 Color4B color, BlendMode blend, bool bakeTint) {
    TurnedCopies::Request request;
    request.picture = &picture;
    request.src = src;
    request.width = rect.w;
    request.height = rect.h;
    request.flipX = flipX;
    request.flipY = flipY;
    request.linear = picture.scaleMode != SDL_ScaleModeNearest;
    request.degrees = degrees;
    // A copy tinted once blits its opaque runs as they are; one fading is tinted as it is
    // drawn, so a fade does not make a copy a frame.
    Color4B drawn = color;
    if (bakeTint && color.a == 255) {
        request.tint = color;
        drawn = {255, 255, 255, 255};
    }
    const TurnedCopies::Placed placed = m_turned.get(request);
    if (!placed.picture) {
        return false;
    }
    if (placed.picture->transparent) {
        return true;
    }
    clearIfPending();
    const StoredPicture& copy = *placed.picture;
    DrawCommand blit;
    blit.kind = DrawCommand::Kind::Copy;
    blit.blend = blend;
    blit.color = drawn;
    blit.picture = &copy;
    blit.serial = copy.serial;
    blit.src = {0, 0, copy.width, copy.height};
    blit.dst = {Vec2(static_cast<float>(rect.x + placed.offset.x),
                     static_cast<float>(rect.y + placed.offset.y)),
                Size(static_cast<float>(copy.width), static_cast<float>(copy.height))};
    emit(blit);
    return true;
}

void SdlRenderer::drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels,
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

void SdlRenderer::drawQuad(const StoredPicture* picture, const DrawVertex (&quad)[4]) {
    m_vertices.clear();
    m_indices.clear();
    addQuad(ViewClip(m_clip), quad);
    emitTriangles(picture, BlendMode::Blend);
}

void SdlRenderer::addQuad(const ViewClip& view, const DrawVertex (&quad)[4]) {
    DrawVertex polygon[ViewClip::kMaxVertices];
    const int n = view.fit(quad, polygon);
    const int base = static_cast<int>(m_vertices.size());
    // A fan from the first corner; for the quad itself that is (0, 1, 2) and (0, 2, 3).
    for (int k = 0; k + 2 < n; ++k) {
        m_indices.insert(m_indices.end(), {base, base + k + 1, base + k + 2});
    }
    m_vertices.insert(m_vertices.end(), polygon, polygon + std::max(n, 0));
}

void SdlRenderer::drawParticles(const ParticleSystem& system, const AffineTransform& toPixels) {
    const ParticleArrays& p = system.particles();
    const Texture2D* texture = system.getTexture();
    if (p.count == 0 || !texture) {
        return;
    }
    const StoredPicture* picture = m_textures.picture(*texture);
    if (!picture) {
        return;
    }
    const AffineTransform originToNode = system.originToNodeTransform();
    const BlendMode blend = drawBlendFor(system.getBlendFunc());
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
    // evenly, is a blit of a turned copy while the frame is listed; only a system skewed
    // or mirrored keeps the triangles.
    const bool unturned =
        toPixels.b == 0.f && toPixels.c == 0.f && toPixels.a > 0.f && toPixels.d < 0.f;
    const float systemScale = std::hypot(toPixels.a, toPixels.b);
    const float evenly = 1e-4f * systemScale;
    const bool blits = m_textures.prescales() &&
                       (unturned || (std::fabs(toPixels.a + toPixels.d) <= evenly &&
                                     std::fabs(toPixels.b - toPixels.c) <= evenly &&
                                     toPixels.a * toPixels.d - toPixels.b * toPixels.c < 0.f));
    // The system's own turn on the screen, clockwise.
    const float systemDegrees =
        unturned ? 0.f : static_cast<float>(std::atan2(toPixels.b, toPixels.a) * 57.29577951308232);
    const SDL_Rect full{0, 0, texture->width(), texture->height()};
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
                    if (m_listing) {
                        flush();
                        if (emitTurnedCopy(*picture, PixelRect{full.x, full.y, full.w, full.h}, dst,
                                           false, false, degrees, color, blend, false)) {
                            continue;
                        }
                    }
                } else if (const StoredPicture* copy =
                               dst.w == full.w && dst.h == full.h
                                   ? picture
                                   : m_textures.scaledPicture(*texture, full, dst.w, dst.h, false,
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

} // namespace engine::sdl
