#include "platform/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ByteProduct.h"
#include "engine/render/ViewClip.h"
#include "engine/textures/Texture2D.h"
#include "platform/sdl/SdlBlendMode.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

using canvas::ConstPixelView;
using canvas::PixelView;
using canvas::RedrawPlan;

namespace {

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
            &p->runs, p->scaleMode != SDL_ScaleModeNearest};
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
      m_painter(layoutOf(m_textures.format())) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawScene(Node* scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    draw(scene, ViewMapping::fromDirector(Engine::current().director(),
                                          {static_cast<float>(w), static_cast<float>(h)}));
}

void SdlRenderer::invalidateDeviceObjects() {
    m_effects.dropTargets();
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
    const PixelRect viewClip = view.viewportPixels();
    const PixelRect output{0, 0, static_cast<int>(view.output.width),
                           static_cast<int>(view.output.height)};
    m_repeated = false;
    SDL_Surface* direct = directSurface();
    const PixelView memory = direct ? PixelView{static_cast<std::uint32_t*>(direct->pixels),
                                                direct->pitch / 4, direct->w, direct->h}
                                    : PixelView{};
    bool listed = false;
    // Listed first and drawn at the end, straight into memory; a frame that needs an
    // effect is drawn again as it goes (into memory all the same, when it can be).
    for (const bool listing : {true, false}) {
        if (listing && !direct) {
            continue;
        }
        if (!listing && direct) {
            // SDL may have queued drawing of its own on the surface (a front end's clear).
            SDL_RenderFlush(m_renderer);
        }
        m_recorder.begin(viewClip, output, m_clear, listing);
        m_recorder.allowTurnedCopies(direct != nullptr);
        const SDL_Rect clip = toSdl(viewClip);
        SDL_RenderSetClipRect(m_renderer, &clip);
        m_effects.beginFrame(view.pointsToPixels(), clip, direct ? &memory : nullptr);
        if (scene) {
            m_recorder.visit(scene, view.pointsToPixels(), 255, Color3B{});
        }
        m_recorder.clearIfPending();
        m_effects.endFrame();
        if (listing && !m_recorder.diverted()) {
            listed = true;
            break;
        }
    }
    m_recorder.stopListing();
    if (listed) {
        drawDirect(memory);
    } else {
        if (m_sdlPending) {
            SDL_RenderFlush(m_renderer);
            m_sdlPending = false;
        }
        // Drawn as it goes: what is kept no longer matches the target.
        m_frame.forget();
        m_last.clear();
        m_lastPlacement = {};
        m_lastCommands = m_recorder.list().size();
        m_lastReused = 0;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_textures.endFrame();
}

void SdlRenderer::drawDirect(const PixelView& target) {
    // SDL may have queued drawing of its own on the surface (a front end's clear).
    SDL_RenderFlush(m_renderer);
    DrawList& list = m_recorder.list();
    const PixelRect& clip = m_recorder.clip();
    const Placement here{target.pixels, target.width, target.height, target.pitch, clip};
    // Frames compare only on the same target, with the same view.
    const bool sameTarget = here == m_lastPlacement;
    m_lastPlacement = here;
    const std::size_t total = list.size();
    const RedrawPlan& plan =
        m_frame.plan(m_last, list, sameTarget, clip, target.width, target.height,
                     [](const DrawCommand& c) { return memoryOf(c).pixels.pixels != nullptr; });
    m_repeated = plan.unchanged;
    m_lastCommands = total;
    m_lastReused = plan.reused;
    if (plan.start == RedrawPlan::Start::Repeat) {
        // The target still holds this very frame.
        m_last.swap(list);
        return;
    }
    std::vector<std::uint32_t>& kept = m_frame.keptPixels();
    if (!plan.mend.empty()) {
        // Each run is drawn again from the first command as the whole view draws it.
        const PixelView keptView{kept.data(), target.width, target.width, target.height};
        m_painter.forget();
        for (const RedrawPlan::MendStep& step : plan.mend) {
            const DrawCommand& c = list.commands()[step.command];
            m_painter.draw(list, c, keptView, plan.mendRuns[step.run], memoryOf(c), &clip);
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
    m_last.swap(list);
}

void SdlRenderer::runDirect(const PixelView& target, std::size_t from, std::size_t to) {
    const DrawList& list = m_recorder.list();
    for (std::size_t i = from; i < to; ++i) {
        paint(list, list.commands()[i], target, true);
    }
}

void SdlRenderer::paint(const DrawList& list, const DrawCommand& c, const PixelView& target,
                        bool onOutput) {
    const canvas::PictureMemory memory = memoryOf(c);
    if (c.kind != DrawCommand::Kind::Clear && c.picture && !memory.pixels.pixels) {
        // A picture only the device has: SDL draws it, onto the output alone.
        if (onOutput) {
            runSdl(list, c);
            m_sdlPending = true;
        }
        return;
    }
    if (m_sdlPending) {
        SDL_RenderFlush(m_renderer);
        m_sdlPending = false;
    }
    m_painter.draw(list, c, target, m_recorder.clip(), memory);
}

bool SdlRenderer::diverts(Node* node) const {
    return m_effects.diverts(node);
}

bool SdlRenderer::divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                         Color3B color) {
    return m_effects.divert(node, parentToPixels, opacity, color);
}

void SdlRenderer::run(const DrawList& list, const DrawCommand& command) {
    // Into memory whenever the frame is: the output, or a picture of an effect's.
    if (const PixelView* target = m_effects.memoryTarget()) {
        paint(list, command, *target, m_effects.drawingOutput());
    } else {
        runSdl(list, command);
    }
}

void SdlRenderer::runSdl(const DrawList& list, const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear: {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(m_renderer);
        const SDL_Rect clip = toSdl(m_recorder.clip());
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
        const DrawVertex* v = list.vertices(c);
        static_assert(sizeof(Color4B) == sizeof(SDL_Color));
        SDL_RenderGeometryRaw(m_renderer, texture, &v->position.x, sizeof(DrawVertex),
                              reinterpret_cast<const SDL_Color*>(&v->color), sizeof(DrawVertex),
                              &v->texCoord.x, sizeof(DrawVertex), static_cast<int>(c.count),
                              list.indices(c), static_cast<int>(c.indexCount), sizeof(int));
        return;
    }
    }
}

} // namespace engine::sdl
