#include "platform/sdl/SdlDrawContext.h"

#include "engine/core/Log.h"
#include "engine/grid/GridBase.h"
#include "engine/nodes/Node.h"
#include "engine/render/CustomDrawing.h"
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return {0, 0, 0, 0};
    }
    return out;
}

// The whole pixels a rect (surface points) covers on a surface, rounded to the nearest
// pixel edge so that tiles cut from one picture meet without gaps or overlaps.
SDL_Rect pixelsOf(const AffineTransform& pointsToPixels, const Rect& rect) {
    const Rect px = pointsToPixels.apply(rect);
    const auto edge = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f)));
    };
    const int x0 = edge(px.minX()), y0 = edge(px.minY());
    return {x0, y0, edge(px.maxX()) - x0, edge(px.maxY()) - y0};
}

} // namespace

SdlDrawContext::SdlDrawContext(SdlRenderer& renderer)
    : m_renderer(renderer), m_sdl(renderer.sdlRenderer()) {}

SdlDrawContext::~SdlDrawContext() {
    dropTargets();
}

void SdlDrawContext::dropTargets() {
    for (SDL_Texture* t : m_targets) {
        SDL_DestroyTexture(t);
    }
    m_targets.clear();
    if (m_scratch) {
        SDL_DestroyTexture(m_scratch);
        m_scratch = nullptr;
    }
    m_pictures.clear();
}

bool SdlDrawContext::outputChanged() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    if (w == m_outputWidth && h == m_outputHeight) {
        return false;
    }
    m_outputWidth = w;
    m_outputHeight = h;
    return true;
}

void SdlDrawContext::beginFrame(const AffineTransform& windowToPixels, const SDL_Rect& clip) {
    if (outputChanged()) {
        dropTargets();
    }
    m_pictures.clear();
    m_clips.clear();
    m_plain = nullptr;
    m_opacity = 255;
    m_color = {};
    m_surface = {nullptr, windowToPixels, clip};
}

void SdlDrawContext::endFrame() {
    m_pictures.clear();
}

void SdlDrawContext::enter(const Surface& surface) {
    SDL_SetRenderTarget(m_sdl, surface.target);
    // A change of target resets SDL's clip; empty clips are kept by skipping the drawing.
    if (!isEmpty(surface.clip)) {
        SDL_RenderSetClipRect(m_sdl, &surface.clip);
    }
    m_renderer.m_clip = surface.clip;
    m_surface = surface;
}

SDL_Texture* SdlDrawContext::makeTarget() {
    if (m_outputWidth <= 0 || m_outputHeight <= 0) {
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTexture(m_sdl, m_renderer.textures().format(),
                                       SDL_TEXTUREACCESS_TARGET, m_outputWidth, m_outputHeight);
    if (!t) {
        if (!m_warnedRefused) {
            logWarning("no offscreen picture of %dx%d: %s", m_outputWidth, m_outputHeight,
                       SDL_GetError());
            m_warnedRefused = true;
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool SdlDrawContext::divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                            Color3B color) {
    GridBase* grid = node->getGrid();
    const bool gridded = grid && grid->isActive() && node != m_plain;
    auto* custom = gridded ? nullptr : dynamic_cast<CustomDrawing*>(node);
    if (!gridded && !custom) {
        return false;
    }
    if (isEmpty(m_surface.clip)) {
        return true;
    }
    const AffineTransform parentToSurface = m_surface.pointsToPixels.inverted() * parentToPixels;
    const std::uint8_t savedOpacity = m_opacity;
    const Color3B savedColor = m_color;
    m_opacity = opacity;
    m_color = color;
    if (gridded) {
        // The grid may be replaced while it draws (a callback); keep it alive.
        const RefPtr<GridBase> keep(grid);
        grid->draw(*this, node, parentToSurface);
    } else {
        custom->drawCustom(*this, parentToSurface);
    }
    m_opacity = savedOpacity;
    m_color = savedColor;
    return true;
}

void SdlDrawContext::drawNode(Node* node, const AffineTransform& parentToSurface) {
    if (!node || isEmpty(m_surface.clip)) {
        return;
    }
    m_renderer.visit(node, m_surface.pointsToPixels * parentToSurface, 255, Color3B{});
}

int SdlDrawContext::capture(Node* node, const Rect& area, const AffineTransform& nodeToSurface,
                            Color4B clear) {
    if (!node || isEmpty(m_surface.clip) || area.size.width <= 0.f || area.size.height <= 0.f) {
        return kNoPicture;
    }
    // As much detail as the node shows on the surface, within a target's size.
    const AffineTransform toPixels = m_surface.pointsToPixels * nodeToSurface;
    float scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    if (!(scale > 0.f) || !std::isfinite(scale)) {
        return kNoPicture;
    }
    scale = std::min({scale, static_cast<float>(m_outputWidth) / area.size.width,
                      static_cast<float>(m_outputHeight) / area.size.height});
    const int width = std::min(static_cast<int>(std::ceil(area.size.width * scale)), m_outputWidth);
    const int height =
        std::min(static_cast<int>(std::ceil(area.size.height * scale)), m_outputHeight);
    if (width < 1 || height < 1) {
        return kNoPicture;
    }
    if (m_pictures.size() >= static_cast<std::size_t>(kMaxPictures)) {
        if (!m_warnedFull) {
            logWarning("more than %d offscreen pictures in one frame: the rest not drawn",
                       kMaxPictures);
            m_warnedFull = true;
        }
        return kNoPicture;
    }
    if (m_targets.size() <= m_pictures.size()) {
        SDL_Texture* t = makeTarget();
        if (!t) {
            return kNoPicture;
        }
        m_targets.push_back(t);
    }
    Picture picture{m_targets[m_pictures.size()], area, scale, width, height};

    const Surface outer = m_surface;
    // The picture's points to its pixels: x from the area's left edge, rows from its top.
    const AffineTransform pictureToPixels{
        scale, 0.f, 0.f, -scale, -area.minX() * scale, area.maxY() * scale};
    enter({picture.texture, pictureToPixels, SDL_Rect{0, 0, width, height}});
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(m_sdl, &m_surface.clip);

    Node* const outerPlain = m_plain;
    m_plain = node;
    m_renderer.visit(node, pictureToPixels * node->parentToNodeTransform(), m_opacity, m_color);
    m_plain = outerPlain;
    enter(outer);

    m_pictures.push_back(picture);
    ++m_picturesDrawn;
    return static_cast<int>(m_pictures.size()) - 1;
}

Vec2 SdlDrawContext::toTexture(const Picture& picture, const Vec2& point) const {
    return {(point.x - picture.area.minX()) * picture.scale / static_cast<float>(m_outputWidth),
            (picture.area.maxY() - point.y) * picture.scale / static_cast<float>(m_outputHeight)};
}

void SdlDrawContext::drawPicture(int index, const Rect& source, const Rect& dest, Color4B color) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pictures.size() ||
        isEmpty(m_surface.clip) || color.a == 0) {
        return;
    }
    const Picture& picture = m_pictures[static_cast<std::size_t>(index)];
    const AffineTransform pictureToPixels{picture.scale,
                                          0.f,
                                          0.f,
                                          -picture.scale,
                                          -picture.area.minX() * picture.scale,
                                          picture.area.maxY() * picture.scale};
    const SDL_Rect src =
        intersect(pixelsOf(pictureToPixels, source), {0, 0, picture.width, picture.height});
    const SDL_Rect dst = pixelsOf(m_surface.pointsToPixels, dest);
    if (isEmpty(src) || isEmpty(dst) || isEmpty(intersect(dst, m_surface.clip))) {
        return;
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(picture.texture, color.a);
    SDL_RenderCopy(m_sdl, picture.texture, &src, &dst);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
}

void SdlDrawContext::drawTriangles(int index, std::span<const MeshVertex> vertices,
                                   std::span<const int> indices) {
    if (indices.empty() || vertices.empty() || isEmpty(m_surface.clip)) {
        return;
    }
    const int count = static_cast<int>(vertices.size());
    for (const int i : indices) {
        if (i < 0 || i >= count) {
            return; // a broken mesh is drawn not at all rather than read out of bounds
        }
    }
    const Picture* picture = nullptr;
    if (index != kNoPicture) {
        if (index < 0 || static_cast<std::size_t>(index) >= m_pictures.size()) {
            return;
        }
        picture = &m_pictures[static_cast<std::size_t>(index)];
    }
    m_vertices.clear();
    m_vertices.reserve(vertices.size());
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const MeshVertex& v : vertices) {
        const Vec2 p = m_surface.pointsToPixels.apply(v.position);
        const Vec2 uv = picture ? toTexture(*picture, v.picture) : Vec2{};
        m_vertices.push_back(
            {{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {uv.x, uv.y}});
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY)) {
        return;
    }
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); };
    const SDL_Rect box = intersect({whole(std::floor(minX)), whole(std::floor(minY)),
                                    whole(std::ceil(maxX)) - whole(std::floor(minX)) + 1,
                                    whole(std::ceil(maxY)) - whole(std::floor(minY)) + 1},
                                   m_surface.clip);
    if (isEmpty(box)) {
        return;
    }
    const int n = static_cast<int>(m_vertices.size());
    const int m = static_cast<int>(indices.size());
    if (!picture) {
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_sdl, nullptr, m_vertices.data(), n, indices.data(), m);
        return;
    }
    if (!m_scratch) {
        m_scratch = makeTarget();
        if (!m_scratch) {
            return;
        }
    }
    // Unblended into the scratch target over a transparent box, then that box blended
    // onto the surface in one blit.
    const Surface outer = m_surface;
    enter({m_scratch, outer.pointsToPixels, box});
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 0);
    SDL_RenderFillRect(m_sdl, &box);
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(m_sdl, picture->texture, m_vertices.data(), n, indices.data(), m);
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    enter(outer);
    SDL_RenderCopy(m_sdl, m_scratch, &box, &box);
}

void SdlDrawContext::fillRect(const Rect& rect, Color4B color) {
    if (isEmpty(m_surface.clip) || color.a == 0) {
        return;
    }
    const SDL_Rect px = intersect(pixelsOf(m_surface.pointsToPixels, rect), m_surface.clip);
    if (isEmpty(px)) {
        return;
    }
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_sdl, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(m_sdl, &px);
}

void SdlDrawContext::pushClip(const Rect& rect) {
    m_clips.push_back(m_surface.clip);
    Surface inner = m_surface;
    inner.clip = intersect(pixelsOf(m_surface.pointsToPixels, rect), m_surface.clip);
    enter(inner);
}

void SdlDrawContext::popClip() {
    if (m_clips.empty()) {
        return;
    }
    Surface outer = m_surface;
    outer.clip = m_clips.back();
    m_clips.pop_back();
    enter(outer);
}

} // namespace engine::sdl
