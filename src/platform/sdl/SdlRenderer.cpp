#include "platform/sdl/SdlRenderer.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "platform/canvas/ViewClip.h"
#include "platform/sdl/BlendMode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

std::uint8_t mul8(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

std::uint8_t unitTo8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// `rect` of one picture in memory copied to the same place in another (pitches in pixels).
void copyRect(const std::uint32_t* from, int fromPitch, std::uint32_t* to, int toPitch,
              const SDL_Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toPitch + rect.x,
                    from + static_cast<std::ptrdiff_t>(y) * fromPitch + rect.x,
                    static_cast<std::size_t>(rect.w) * 4);
    }
}

SDL_FPoint toPoint(const Vec2& v) {
    return {v.x, v.y};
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

SDL_Rect ViewMapping::viewportPixels() const {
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
    : m_renderer(renderer), m_textures(renderer, targetFormat), m_blitter(m_textures.format()),
      m_raster(m_textures.format()), m_turned(m_textures.format()) {}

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
    m_kept.valid = false;
    m_last.clear();
    m_lastPlacement = {};
}

void SdlRenderer::setDirectTarget(std::function<SDL_Surface*()> target) {
    m_directTarget = std::move(target);
    m_kept.valid = false;
    m_last.clear();
}

void SdlRenderer::setRetained(bool on) {
    m_retained = on;
    m_kept.valid = false;
    m_kept.pixels = {};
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
        SDL_RenderSetClipRect(m_renderer, &m_clip);
        m_effects.beginFrame(view.pointsToPixels(), m_clip);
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
        m_kept.valid = false;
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
    const std::size_t common = sameTarget ? m_list.commonPrefix(m_last) : 0;
    m_repeated = sameTarget && common == total && m_last.size() == total;
    m_lastCommands = total;
    if (m_retained && m_repeated) {
        // The target still holds this very frame.
        m_lastReused = total;
        m_last.swap(m_list);
        return;
    }
    if (!m_retained || !sameTarget) {
        m_kept.valid = false;
    }
    m_mended.clear();
    // Where keeping lost the last frames in a row, it is not tried again (the damage
    // marked, the kept picture copied) but every kProbeEvery frames: the frames after a
    // busy one are likely as busy.
    m_sinceProbe = m_sinceProbe >= kProbeEvery ? 0 : m_sinceProbe + 1;
    const bool probe = m_sinceProbe == 0;
    // Something the kept picture holds changed: mended where it changed, if that is
    // cheaper than drawing it all again.
    const std::size_t keptBefore = m_retained && sameTarget && m_kept.valid ? m_kept.commands : 0;
    if (m_kept.valid && m_kept.commands > common) {
        const bool mended = (m_mendLosses < kLosing || probe) && mendKept(common);
        m_mendLosses = mended ? 0 : std::min(m_mendLosses + 1, kLosing);
        m_kept.valid = mended;
    } else if (m_kept.valid) {
        m_mendLosses = 0;
    }
    const SDL_Rect all{0, 0, target.width, target.height};
    // The target holds the last frame: only where either frame drew after the kept
    // commands (or the kept picture was mended) is it copied back and drawn again.
    if (m_kept.valid && sameTarget && common <= m_kept.commands &&
        (m_tailLosses < kLosing || probe)) {
        if (drawTail(target)) {
            m_tailLosses = 0;
            m_lastReused = m_kept.commands;
            m_last.swap(m_list);
            return;
        }
        m_tailLosses = std::min(m_tailLosses + 1, kLosing);
    }
    std::size_t from = 0;
    if (m_kept.valid) {
        copyRect(m_kept.pixels.data(), target.width, target.pixels, target.pitch, all);
        from = m_kept.commands;
    }
    m_lastReused = from;
    // What this frame shares with the last one is kept for the next, unless it is only the
    // clear (copying it back costs what clearing does). A kept picture given up because
    // what it held changed too much is kept again as far as it went: the back of a frame
    // that changes now and then (a breathing girl) is still the back next frame, and
    // keeping only what was common would copy the whole frame twice.
    const std::size_t keep = std::max(common, std::min(keptBefore, total));
    // Nor is it kept again, a copy of the whole view, while mending it keeps losing.
    const bool worthKeeping =
        (keep > 1 || (keep == 1 && m_list.commands()[0].kind != DrawCommand::Kind::Clear)) &&
        (m_mendLosses < kLosing || probe);
    if (m_retained && keep > from && worthKeeping) {
        runDirect(target, from, keep);
        SDL_RenderFlush(m_renderer);
        m_sdlPending = false;
        m_kept.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
        copyRect(target.pixels, target.pitch, m_kept.pixels.data(), target.width, all);
        m_kept.commands = keep;
        m_kept.valid = true;
        from = keep;
        // Kept again on a probe: the next frame may try mending it once.
        m_mendLosses = std::min(m_mendLosses, kLosing - 1);
    }
    runDirect(target, from, total);
    SDL_RenderFlush(m_renderer);
    m_sdlPending = false;
    m_last.swap(m_list);
}

namespace {

// The pixels a command may touch (target pixels, whole, a pixel's margin for the
// rasteriser's rounding), not cut to anything.
// Whole pixels around (x0, y0)-(x1, y1), a pixel's margin for the rasteriser's rounding.
SDL_Rect pixelBox(float x0, float y0, float x1, float y1) {
    // Floor and ceiling by conversion (std::floor is a library call on plain SSE2), exact
    // within the limit; NaN goes to the lower end.
    static constexpr float kLimit = 1.0e6f;
    const auto clamp = [](float v) { return std::min(std::max(-kLimit, v), kLimit); };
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
    return SDL_Rect{left, top, hi(x1) - left, hi(y1) - top};
}

// The corners' box (x0, y0, x1, y1) of the triangle whose indices start at `k`; empty
// (x0 > x1) when none of its indices is in range.
SDL_FRect triangleBox(const SDL_Vertex* v, std::uint32_t count, const int* idx, std::size_t k) {
    SDL_FRect box{1e30f, 1e30f, -1e30f, -1e30f};
    for (std::size_t j = 0; j < 3; ++j) {
        const int n = idx[k + j];
        if (n >= 0 && static_cast<std::uint32_t>(n) < count) {
            box.x = std::min(box.x, v[n].position.x);
            box.y = std::min(box.y, v[n].position.y);
            box.w = std::max(box.w, v[n].position.x);
            box.h = std::max(box.h, v[n].position.y);
        }
    }
    return box;
}

SDL_Rect boundsOf(const DrawList& list, const DrawCommand& c, const SDL_Rect& all) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        return all;
    case DrawCommand::Kind::Copy: {
        if (c.angle == 0.0) {
            return pixelBox(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
        }
        // Turned about its centre: within the circle through its corners.
        const float r = 0.5f * std::hypot(c.dst.w, c.dst.h);
        const float cx = c.dst.x + c.dst.w * 0.5f, cy = c.dst.y + c.dst.h * 0.5f;
        return pixelBox(cx - r, cy - r, cx + r, cy + r);
    }
    case DrawCommand::Kind::Triangles: {
        const SDL_Vertex* v = list.vertices(c);
        float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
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

} // namespace

void SdlRenderer::Damage::reset(const SDL_Rect& view) {
    area = view;
    columns = (view.w + kTile - 1) / kTile;
    rows = (view.h + kTile - 1) / kTile;
    tiles.assign(static_cast<std::size_t>(std::max(columns, 0)) * std::max(rows, 0), 0);
    marked = 0;
}

void SdlRenderer::Damage::mark(const SDL_Rect& r) {
    // Cut to the area by hand: this runs for every particle of a frame.
    const int x0 = std::max(r.x, area.x), y0 = std::max(r.y, area.y);
    const int x1 = std::min(r.x + r.w, area.x + area.w);
    const int y1 = std::min(r.y + r.h, area.y + area.h);
    if (r.w <= 0 || r.h <= 0 || x0 >= x1 || y0 >= y1) {
        return;
    }
    const int c0 = (x0 - area.x) / kTile, c1 = (x1 - 1 - area.x) / kTile;
    const int r0 = (y0 - area.y) / kTile, r1 = (y1 - 1 - area.y) / kTile;
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* t = tiles.data() + static_cast<std::size_t>(row) * columns;
        for (int col = c0; col <= c1; ++col) {
            marked += t[col] ? 0 : 1;
            t[col] = 1;
        }
    }
}

void SdlRenderer::Damage::collectRuns(std::vector<SDL_Rect>& runs) const {
    // The runs of marked tiles along each row, joined with the run above when they have
    // the same columns: `open[c]` is the run that reached the row above from column c
    // (its index, plus one; zero for none), so each run is joined in one step.
    runs.clear();
    open.assign(static_cast<std::size_t>(std::max(columns, 0)), 0);
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* t = tiles.data() + static_cast<std::size_t>(row) * columns;
        const int top = area.y + row * kTile;
        const int h = std::min(kTile, area.y + area.h - top);
        for (int col = 0; col < columns;) {
            if (!t[col]) {
                open[static_cast<std::size_t>(col)] = 0;
                ++col;
                continue;
            }
            const int start = col;
            while (col < columns && t[col]) {
                ++col;
            }
            const int x = area.x + start * kTile;
            const int w = std::min(col * kTile, area.w) - start * kTile;
            std::size_t& above = open[static_cast<std::size_t>(start)];
            if (above != 0) {
                SDL_Rect& r = runs[above - 1];
                if (r.w == w && r.y + r.h == top) {
                    r.h += h;
                    continue;
                }
            }
            runs.push_back(SDL_Rect{x, top, w, h});
            above = runs.size();
            // Columns inside the run start no run of their own.
            for (int c = start + 1; c < col; ++c) {
                open[static_cast<std::size_t>(c)] = 0;
            }
        }
    }
}

void SdlRenderer::markChanged(const DrawList& list, std::size_t i, const SDL_Rect& all) {
    const DrawCommand& c = list.commands()[i];
    if (c.kind != DrawCommand::Kind::Triangles) {
        m_damage.mark(boundsOf(list, c, all));
        return;
    }
    // Triangle by triangle: a few particles moving across the view mark only their
    // own places.
    const SDL_Vertex* v = list.vertices(c);
    const int* idx = list.indices(c);
    for (std::uint32_t k = 0; k + 2 < c.indexCount; k += 3) {
        const SDL_FRect b = triangleBox(v, c.count, idx, k);
        if (b.x <= b.w && b.y <= b.h) {
            m_damage.mark(pixelBox(b.x, b.y, b.w, b.h));
        }
    }
}

bool SdlRenderer::drawTail(const PixelView& target) {
    const std::size_t from = m_kept.commands;
    const std::size_t total = m_list.size();
    if (m_last.size() < from) {
        return false;
    }
    const SDL_Rect all{0, 0, target.width, target.height};
    m_damage.reset(m_clip);
    if (m_damage.tiles.empty()) {
        return false;
    }
    // Copying back most of the view costs about what copying all of it does.
    const std::size_t limit = m_damage.tiles.size() * 3 / 4;
    for (const SDL_Rect& r : m_mended) {
        m_damage.mark(r);
    }
    for (std::size_t i = from; i < m_last.size() && m_damage.marked <= limit; ++i) {
        markChanged(m_last, i, all);
    }
    for (std::size_t i = from; i < total && m_damage.marked <= limit; ++i) {
        markChanged(m_list, i, all);
    }
    if (m_damage.marked > limit) {
        return false;
    }
    m_damage.collectRuns(m_runs);
    for (const SDL_Rect& run : m_runs) {
        copyRect(m_kept.pixels.data(), target.width, target.pixels, target.pitch, run);
    }
    // Everything this frame draws after the kept commands lies within the marked tiles,
    // which now hold the kept picture: drawn whole, as a whole frame draws it.
    runDirect(target, from, total);
    SDL_RenderFlush(m_renderer);
    m_sdlPending = false;
    return true;
}

bool SdlRenderer::mendKept(std::size_t common) {
    const std::size_t count = m_kept.commands;
    if (m_list.size() < count || m_last.size() < count) {
        return false;
    }
    const SDL_Rect all{0, 0, m_lastPlacement.width, m_lastPlacement.height};
    m_damage.reset(m_clip);
    if (m_damage.tiles.empty()) {
        return false;
    }
    const std::size_t limit = m_damage.tiles.size() * 3 / 4;
    for (std::size_t i = common; i < count; ++i) {
        if (m_list.same(i, m_last, i)) {
            continue;
        }
        const DrawCommand& now = m_list.commands()[i];
        if (now.kind == DrawCommand::Kind::Clear ||
            m_last.commands()[i].kind == DrawCommand::Kind::Clear) {
            return false;
        }
        markChanged(m_list, i, all);
        markChanged(m_last, i, all);
        if (m_damage.marked > limit) {
            return false;
        }
    }
    const SDL_Rect view = m_clip;
    m_bounds.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& c = m_list.commands()[i];
        // The kept picture is in memory: only what draws there can mend it.
        if (c.picture && !c.picture->pixels) {
            return false;
        }
        m_bounds[i] = boundsOf(m_list, c, all);
    }
    const auto overlap = [](const SDL_Rect& a, const SDL_Rect& b) {
        SDL_Rect both{};
        return SDL_IntersectRect(&a, &b, &both) ? static_cast<double>(both.w) * both.h : 0.0;
    };
    m_damage.collectRuns(m_runs);
    // Pixels drawn either way: the runs with every kept command reaching into them, or
    // every kept command whole.
    constexpr double kPerPiece = 400.0;
    double mend = 0.0;
    double again = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        again += overlap(m_bounds[i], view);
        for (const SDL_Rect& run : m_runs) {
            const double px = overlap(m_bounds[i], run);
            mend += px > 0.0 ? px + kPerPiece : 0.0;
        }
    }
    // Drawn again whole, the kept part is also copied back and kept again: mending wins
    // whenever it draws fewer pixels.
    if (mend >= again) {
        return false;
    }
    // Each run is drawn again from the first command, which clears it or covers it
    // opaquely, so it ends as the whole picture drawn afresh would.
    const PixelView kept{m_kept.pixels.data(), m_lastPlacement.width, m_lastPlacement.width,
                         m_lastPlacement.height};
    drawInRuns(kept, 0, count);
    m_mended = m_runs;
    return true;
}

void SdlRenderer::drawInRuns(const PixelView& target, std::size_t from, std::size_t to) {
    // The runs do not overlap, so command by command over every run draws each pixel as
    // run by run does; a command's triangles are then sorted out once for all runs.
    const SDL_Rect view = m_clip;
    m_redrawing = true;
    m_reach = view;
    m_boxesOf = nullptr;
    for (std::size_t i = from; i < to; ++i) {
        for (const SDL_Rect& run : m_runs) {
            SDL_Rect touched{};
            if (SDL_IntersectRect(&m_bounds[i], &run, &touched)) {
                m_clip = run;
                runDirect(target, i, i + 1);
            }
        }
    }
    m_clip = view;
    m_redrawing = false;
    m_boxesOf = nullptr;
}

void SdlRenderer::runDirect(const PixelView& target, std::size_t from, std::size_t to) {
    const SDL_Rect all{0, 0, target.width, target.height};
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& c = m_list.commands()[i];
        const SDL_Surface* s = c.picture ? c.picture->pixels : nullptr;
        if (c.kind != DrawCommand::Kind::Clear && c.picture && !s) {
            // A picture only the device has.
            runSdl(c);
            m_sdlPending = true;
            continue;
        }
        if (m_sdlPending) {
            SDL_RenderFlush(m_renderer);
            m_sdlPending = false;
        }
        const ConstPixelView source =
            s ? ConstPixelView{static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4, s->w,
                               s->h}
              : ConstPixelView{};
        switch (c.kind) {
        case DrawCommand::Kind::Clear:
            // The letter-box too, unless only part of the view is being drawn again.
            m_blitter.fill(target, m_redrawing ? m_clip : all, all, c.color, SDL_BLENDMODE_NONE);
            break;
        case DrawCommand::Kind::Copy:
            if (c.isPlainBlit()) {
                // An opaque picture's alpha bytes already say so in memory: copied untinted,
                // its rows go as they are.
                const bool asItIs =
                    c.opaque && (c.blend == SDL_BLENDMODE_NONE || c.blend == SDL_BLENDMODE_BLEND) &&
                    c.color.r == 255 && c.color.g == 255 && c.color.b == 255 && c.color.a == 255;
                m_blitter.blit(target, m_clip, source, c.src,
                               {static_cast<int>(c.dst.x), static_cast<int>(c.dst.y)},
                               c.opaque && !asItIs, c.color, asItIs ? SDL_BLENDMODE_NONE : c.blend,
                               c.picture ? &c.picture->runs : nullptr);
            } else {
                drawTurnedCopy(target, source, c);
            }
            break;
        case DrawCommand::Kind::Triangles: {
            const SDL_Vertex* v = m_list.vertices(c);
            m_corners.resize(c.count);
            const float w = static_cast<float>(source.width);
            const float h = static_cast<float>(source.height);
            for (std::uint32_t k = 0; k < c.count; ++k) {
                m_corners[k] = {v[k].position.x,      v[k].position.y, v[k].tex_coord.x * w,
                                v[k].tex_coord.y * h, v[k].color.r,    v[k].color.g,
                                v[k].color.b,         v[k].color.a};
            }
            const int* indices = m_list.indices(c);
            int indexCount = static_cast<int>(c.indexCount);
            if (m_redrawing) {
                // Only the triangles reaching into the part drawn again; their boxes are
                // worked out once a command.
                if (m_boxesOf != &c) {
                    m_boxesOf = &c;
                    m_triangleBoxes.clear();
                    for (int k = 0; k + 2 < indexCount; k += 3) {
                        m_triangleBoxes.push_back(
                            triangleBox(v, c.count, indices, static_cast<std::size_t>(k)));
                    }
                    m_raster.shapes(m_corners.data(), static_cast<int>(c.count), indices,
                                    indexCount, s != nullptr, m_shapes);
                }
                m_subset.clear();
                const float left = static_cast<float>(m_clip.x) - 1.f;
                const float top = static_cast<float>(m_clip.y) - 1.f;
                const float right = static_cast<float>(m_clip.x + m_clip.w) + 1.f;
                const float bottom = static_cast<float>(m_clip.y + m_clip.h) + 1.f;
                const auto reaches = [&](std::size_t t) {
                    const SDL_FRect& b = m_triangleBoxes[t];
                    return b.w >= left && b.x <= right && b.h >= top && b.y <= bottom;
                };
                // A picture's two triangles stay together: the second drawn alone would
                // sample its own edge, not the parallelogram's.
                for (std::size_t t = 0; t < m_shapes.size() && t < m_triangleBoxes.size(); ++t) {
                    const std::size_t n = std::min<std::size_t>(m_shapes[t], m_shapes.size() - t);
                    if (n == 0 || !(reaches(t) || (n == 2 && reaches(t + 1)))) {
                        continue;
                    }
                    const int* first = indices + t * 3;
                    m_subset.insert(m_subset.end(), first, first + 3 * n);
                    t += n - 1;
                }
                if (m_subset.empty()) {
                    break;
                }
                indices = m_subset.data();
                indexCount = static_cast<int>(m_subset.size());
            }
            m_raster.drawTriangles(target, m_clip, s ? &source : nullptr, c.opaque,
                                   m_corners.data(), static_cast<int>(c.count), indices, indexCount,
                                   c.blend, m_redrawing ? &m_reach : nullptr);
            break;
        }
        }
    }
}

void SdlRenderer::drawTurnedCopy(const PixelView& target, const ConstPixelView& source,
                                 const DrawCommand& c) {
    // The rect turned clockwise about its centre, the picture mirrored as asked: the same
    // two triangles SDL's copy would fill.
    const double rad = c.angle * 0.017453292519943295;
    const float cosA = static_cast<float>(std::cos(rad));
    const float sinA = static_cast<float>(std::sin(rad));
    const float cx = c.dst.x + c.dst.w * 0.5f, cy = c.dst.y + c.dst.h * 0.5f;
    float u0 = static_cast<float>(c.src.x), u1 = static_cast<float>(c.src.x + c.src.w);
    float v0 = static_cast<float>(c.src.y), v1 = static_cast<float>(c.src.y + c.src.h);
    if (c.flip & SDL_FLIP_HORIZONTAL) {
        std::swap(u0, u1);
    }
    if (c.flip & SDL_FLIP_VERTICAL) {
        std::swap(v0, v1);
    }
    const float hw = c.dst.w * 0.5f, hh = c.dst.h * 0.5f;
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
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    m_raster.drawTriangles(target, m_clip, &source, c.opaque, quad, 4, kQuad, 6, c.blend,
                           m_redrawing ? &m_reach : nullptr);
}

void SdlRenderer::runSdl(const DrawCommand& c) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(m_renderer);
        SDL_RenderSetClipRect(m_renderer, &m_clip);
        return;
    case DrawCommand::Kind::Copy: {
        SDL_Texture* texture = c.picture ? m_textures.device(*c.picture) : nullptr;
        if (!texture) {
            return;
        }
        SDL_SetTextureBlendMode(texture, c.blend);
        SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(texture, c.color.a);
        if (c.angle == 0.0 && c.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(m_renderer, texture, &c.src, &c.dst);
        } else {
            SDL_RenderCopyExF(m_renderer, texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
        }
        return;
    }
    case DrawCommand::Kind::Triangles: {
        SDL_Texture* texture = nullptr;
        if (c.picture) {
            texture = m_textures.device(*c.picture);
            if (!texture) {
                return;
            }
            // Triangles take their colour from the vertices; a copy's modulation must not
            // leak.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, c.blend);
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, c.blend);
        }
        SDL_RenderGeometry(m_renderer, texture, m_list.vertices(c), static_cast<int>(c.count),
                           m_list.indices(c), static_cast<int>(c.indexCount));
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

void SdlRenderer::emitTriangles(const StoredPicture* picture, SDL_BlendMode blend) {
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
    const std::uint8_t opacity = mul8(node->getOpacity(), inheritedOpacity);
    const Color3B& own = node->getColor();
    const Color3B color{mul8(own.r, inheritedColor.r), mul8(own.g, inheritedColor.g),
                        mul8(own.b, inheritedColor.b)};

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

    const SDL_Color vertexColor{color.r, color.g, color.b, opacity};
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

void SdlRenderer::drawSprite(const Sprite& sprite, const AffineTransform& toPixels,
                             SDL_Color color) {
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
    const SDL_Vertex quad[4] = {
        {toPoint(toPixels.apply(Vec2(0.f, 0.f))), color, {u0, vBottom}},
        {toPoint(toPixels.apply(Vec2(w, 0.f))), color, {u1, vBottom}},
        {toPoint(toPixels.apply(Vec2(w, h))), color, {u1, vTop}},
        {toPoint(toPixels.apply(Vec2(0.f, h))), color, {u0, vTop}},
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
        const SDL_Rect src{static_cast<int>(std::lround(r.minX())),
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
        SDL_Rect from = src;
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_FRect dst{centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
        const bool whole = m_textures.prescales();
        if (whole) {
            // The software renderer draws whole pixels anyway, truncating the rect as here;
            // fixing it first lets a copy resampled to exactly that size be blitted as is.
            const SDL_Rect fixed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                                 static_cast<int>(pw), static_cast<int>(ph)};
            if (fixed.w <= 0 || fixed.h <= 0) {
                return;
            }
            dst = {static_cast<float>(fixed.x), static_cast<float>(fixed.y),
                   static_cast<float>(fixed.w), static_cast<float>(fixed.h)};
            if (turned && m_listing &&
                emitTurnedCopy(*picture, src, fixed, flipX, flipY, degrees, color,
                               SDL_BLENDMODE_BLEND, true)) {
                return;
            }
            if (fixed.w != src.w || fixed.h != src.h || flip != SDL_FLIP_NONE) {
                if (const StoredPicture* copy =
                        m_textures.scaledPicture(*texture, src, fixed.w, fixed.h, flipX, flipY)) {
                    source = copy;
                    from = {0, 0, fixed.w, fixed.h};
                    flip = SDL_FLIP_NONE;
                }
            }
        }
        const bool straight = flip == SDL_FLIP_NONE && !turned;
        // An opaque copy over every pixel of the target writes them all, clear or not.
        const SDL_Rect fixed{static_cast<int>(dst.x), static_cast<int>(dst.y),
                             static_cast<int>(dst.w), static_cast<int>(dst.h)};
        SDL_Rect covered{};
        if (whole && cover && straight && SDL_IntersectRect(&fixed, &m_clip, &covered) &&
            SDL_RectEquals(&covered, &m_output)) {
            m_clearPending = false;
        } else {
            clearIfPending();
        }
        DrawCommand copy;
        copy.kind = DrawCommand::Kind::Copy;
        copy.blend = cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        copy.flip = static_cast<SDL_RendererFlip>(flip);
        copy.opaque = source->opaque;
        copy.color = color;
        copy.picture = source;
        copy.serial = source->serial;
        copy.src = from;
        copy.dst = dst;
        copy.angle = straight ? 0.0 : degrees;
        emit(copy);
        return;
    }

    if (m_textures.isTransparent(*texture)) {
        return;
    }
    drawQuad(picture, quad);
}

bool SdlRenderer::emitTurnedCopy(const StoredPicture& picture, const SDL_Rect& src,
                                 const SDL_Rect& rect, bool flipX, bool flipY, double degrees,
                                 SDL_Color color, SDL_BlendMode blend, bool bakeTint) {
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
    SDL_Color drawn = color;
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
    blit.dst = {static_cast<float>(rect.x + placed.offset.x),
                static_cast<float>(rect.y + placed.offset.y), static_cast<float>(copy.width),
                static_cast<float>(copy.height)};
    emit(blit);
    return true;
}

void SdlRenderer::drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels,
                                 SDL_Color color) {
    const Size& size = layer.getContentSize();
    if (color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
        return;
    }
    const float w = size.width, h = size.height;
    const SDL_Vertex quad[4] = {
        {toPoint(toPixels.apply(Vec2(0.f, 0.f))), color, {0.f, 0.f}},
        {toPoint(toPixels.apply(Vec2(w, 0.f))), color, {0.f, 0.f}},
        {toPoint(toPixels.apply(Vec2(w, h))), color, {0.f, 0.f}},
        {toPoint(toPixels.apply(Vec2(0.f, h))), color, {0.f, 0.f}},
    };
    drawQuad(nullptr, quad);
}

void SdlRenderer::drawQuad(const StoredPicture* picture, const SDL_Vertex (&quad)[4]) {
    m_vertices.clear();
    m_indices.clear();
    addQuad(ViewClip(m_clip), quad);
    emitTriangles(picture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::addQuad(const ViewClip& view, const SDL_Vertex (&quad)[4]) {
    SDL_Vertex polygon[ViewClip::kMaxVertices];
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
    const SDL_BlendMode blend = blendModeFor(system.getBlendFunc());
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
        const SDL_Color color{unitTo8(p.r[i]), unitTo8(p.g[i]), unitTo8(p.b[i]), unitTo8(p.a[i])};
        if (blits) {
            const Vec2 at = toPixels.apply(centre);
            const float pw = p.size[i] * (unturned ? toPixels.a : systemScale);
            const float ph = unturned ? p.size[i] * -toPixels.d : pw;
            const float degrees = p.rotation[i] + systemDegrees;
            const bool whole = std::abs(at.x) < kBlitLimit && std::abs(at.y) < kBlitLimit &&
                               pw < kBlitLimit && ph < kBlitLimit;
            if (whole) {
                const SDL_Rect dst{static_cast<int>(std::floor(at.x - pw * 0.5f)),
                                   static_cast<int>(std::floor(at.y - ph * 0.5f)),
                                   static_cast<int>(pw), static_cast<int>(ph)};
                const bool turned = std::fmod(degrees, 360.f) != 0.f;
                // A turned one reaches past its rect by at most half the diagonal.
                const int margin = turned ? (std::max(dst.w, dst.h) + 1) / 4 + 1 : 0;
                const SDL_Rect reach{dst.x - margin, dst.y - margin, dst.w + 2 * margin,
                                     dst.h + 2 * margin};
                SDL_Rect seen{};
                if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&reach, &m_clip, &seen)) {
                    continue;
                }
                if (turned) {
                    if (m_listing) {
                        flush();
                        if (emitTurnedCopy(*picture, full, dst, false, false, degrees, color, blend,
                                           false)) {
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
        const SDL_Vertex quad[4] = {
            {toPoint(toPixels.apply(centre - ex - ey)), color, {0.f, 1.f}},
            {toPoint(toPixels.apply(centre + ex - ey)), color, {1.f, 1.f}},
            {toPoint(toPixels.apply(centre + ex + ey)), color, {1.f, 0.f}},
            {toPoint(toPixels.apply(centre - ex + ey)), color, {0.f, 0.f}},
        };
        addQuad(view, quad);
    }
    flush();
}

} // namespace engine::sdl
