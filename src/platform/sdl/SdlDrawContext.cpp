/*
 * Lets nodes with an active grid or custom drawing paint through offscreen pictures, kept in SDL
 * textures or, when beginFrame is given pixels, in memory. divert hands the node's effect this
 * context; capture points m_surface at a picture, sends a node through the recorder and restores
 * the outer surface, then drawPicture or drawTriangles puts the picture there. Plain copies stay
 * with SDL, while faded, tinted or resampled ones are computed on the CPU and, for SDL surfaces,
 * go out through one streaming texture. Pictures last one frame, but their storage is reused by
 * slot.
 */
#include "platform/sdl/SdlDrawContext.h"

#include "engine/core/Log.h"
#include "engine/display/CustomDrawing.h"
#include "engine/nodes/GridBase.h"
#include "engine/nodes/Node.h"
#include "platform/sdl/ScaleQualityHint.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlPixelLayout.h"
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::sdl {

using canvas::ConstPixelView;
using canvas::PixelView;
using canvas::RasterVertex;

namespace {

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // SDL can leave a negative size in the result when the rects do not meet, so that case is
    // replaced by a plain empty rect.
    if (!SDL_IntersectRect(&a, &b, &out)) {
        return {0, 0, 0, 0};
    }
    return out;
}

// The whole pixels a rect (surface points) covers on a surface, rounded to the nearest
// pixel edge so that tiles cut from one picture meet without gaps or overlaps.
SDL_Rect pixelRect(const AffineTransform& pointsToPixels, const Rect& rect) {
    const Rect px = pointsToPixels.apply(rect);
    const auto edge = [](float v) {
        // Holding a huge coordinate within a million pixels keeps the conversion to int and the
        // subtraction below from overflowing.
        return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f)));
    };
    const int x0 = edge(px.minX()), y0 = edge(px.minY());
    // The size is the difference of two rounded edges, not a rounded size. Tiles covering 0 to
    // 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21, so they share the edge at 10 although one
    // is a pixel wider.
    return {x0, y0, edge(px.maxX()) - x0, edge(px.maxY()) - y0};
}

} // namespace

// Both CPU drawers are set up for the texture format that makeTarget and the read-back in pixelsOf
// also use, so pixels pass between them and SDL without conversion.
SdlDrawContext::SdlDrawContext(SdlRenderer& renderer)
    : m_renderer(renderer), m_sdl(renderer.sdlRenderer()),
      m_raster(layoutOf(renderer.textures().format())),
      m_blitter(layoutOf(renderer.textures().format())) {}

SdlDrawContext::~SdlDrawContext() {
    dropTargets();
}

void SdlDrawContext::dropTargets() {
    for (SDL_Texture* t : m_targets) {
        SDL_DestroyTexture(t);
    }
    m_targets.clear();
    m_pixels.clear();
    m_buffers.clear();
    m_scratch = {};
    if (m_stream) {
        SDL_DestroyTexture(m_stream);
        m_stream = nullptr;
    }
    // Pictures hold raw texture pointers and slot numbers, so none may outlive the textures and
    // buffers released above.
    m_pictures.clear();
}

// Also records the new size, which makeTarget and capture use as their limit, so a second call
// with an unchanged output returns false.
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

// Starts a frame with the window as the surface. m_surface is set directly instead of through
// enter, so SDL's own target and clip stay as the caller left them and must already match. Whether
// `memory` has pixels decides the route for the whole frame.
void SdlDrawContext::beginFrame(const AffineTransform& windowToPixels, const SDL_Rect& clip,
                                const PixelView* memory) {
    // Targets and the stream are made at the output's size, so they are useless once it changes
    // and must go before anything is captured.
    if (outputChanged()) {
        dropTargets();
    }
    m_pictures.clear();
    m_clips.clear();
    m_plain = nullptr;
    m_opacity = 255;
    m_color = {};
    m_pictureDepth = 0;
    m_inMemory = memory && memory->pixels;
    // As a GPU's render targets are sampled: under the scale-quality hint.
    m_linear = scaleQualityIsLinear();
    m_surface = {nullptr, m_inMemory ? *memory : PixelView{}, windowToPixels, clip};
}

void SdlDrawContext::endFrame() {
    m_pictures.clear();
    // A transition or an effect now and then should not keep several full-window
    // textures for the rest of the run.
    m_idle = m_used ? 0 : m_idle + 1;
    // The flag is raised by capture, by lockStream and by the in-memory drawing, so a single frame
    // using one of them restarts the idle count.
    m_used = false;
    if (m_idle >= kIdleFrames && targetCount() > 0) {
        dropTargets();
    }
}

// Makes a surface current in the places that must agree: SDL's target and clip, the recorder's
// clip and m_surface. A memory surface leaves SDL alone. Passing a saved copy of the earlier
// surface is how capture, pixelsOf and popClip go back.
void SdlDrawContext::enter(const Surface& surface) {
    if (!surface.memory.pixels) {
        SDL_SetRenderTarget(m_sdl, surface.target);
        // A change of target resets SDL's clip; empty clips are kept by skipping the
        // drawing.
        if (!isEmpty(surface.clip)) {
            SDL_RenderSetClipRect(m_sdl, &surface.clip);
        }
    }
    m_renderer.m_recorder.setClip(fromSdl(surface.clip));
    m_surface = surface;
}

// Textures get the full output size whatever the picture needs, so a slot can serve a picture of
// another size in the next frame. Returns null on failure and logs only the first one.
SDL_Texture* SdlDrawContext::makeTarget(SDL_TextureAccess access) {
    if (m_outputWidth <= 0 || m_outputHeight <= 0) {
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTexture(m_sdl, m_renderer.textures().format(), access, m_outputWidth,
                                       m_outputHeight);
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

// m_plain is the node being captured. Its grid is ignored meanwhile, or drawing the node into its
// picture would start the same grid again without end. Custom drawing is not suppressed by it.
bool SdlDrawContext::diverts(Node* node) const {
    GridBase* grid = node->getGrid();
    return (grid && grid->isActive() && node != m_plain) || node->customDrawing();
}

// Returns true when the node has been dealt with here, even if an empty clip meant nothing was
// drawn, and false when neither a grid nor custom drawing applies. An active grid wins over custom
// drawing.
bool SdlDrawContext::divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                            Color3B color) {
    GridBase* grid = node->getGrid();
    const bool gridded = grid && grid->isActive() && node != m_plain;
    CustomDrawing* custom = gridded ? nullptr : node->customDrawing();
    if (!gridded && !custom) {
        return false;
    }
    // What an effect draws is blended over the output, so the renderer's deferred clear
    // must come first (its own draws would do it only where they draw).
    m_renderer.m_recorder.clearIfPending();
    if (isEmpty(m_surface.clip)) {
        return true;
    }
    // Effects work in surface points, so the surface's own scale is divided out. With 2 pixels a
    // point here and a parent at 3 pixels a point, the effect gets 1.5, and drawNode multiplies by
    // 2 again to reach 3.
    const AffineTransform parentToSurface = m_surface.pointsToPixels.inverted() * parentToPixels;
    const std::uint8_t savedOpacity = m_opacity;
    const Color3B savedColor = m_color;
    // capture draws its node with these inherited values. They are saved and put back because a
    // node inside the effect may divert in turn.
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
    // The node starts at full opacity and the default colour; the values stored by divert are
    // applied by capture, not here.
    m_renderer.m_recorder.visit(node, m_surface.pointsToPixels * parentToSurface, 255, Color3B{});
}

// Draws `node` into a picture of its own and returns the index for drawPicture and drawTriangles,
// good until the frame ends. Callers should check for kNoPicture, because drawTriangles takes that
// value to mean untextured triangles.
int SdlDrawContext::capture(Node* node, const Rect& area, const AffineTransform& nodeToSurface,
                            Color4B clear) {
    if (!node || isEmpty(m_surface.clip) || area.size.width <= 0.f || area.size.height <= 0.f) {
        return kNoPicture;
    }
    // As much detail as the node shows on the surface along each of its axes (so a node
    // scaled unevenly but not turned maps its picture onto whole pixels), within a
    // target's size.
    const AffineTransform toPixels = m_surface.pointsToPixels * nodeToSurface;
    // The length of each transformed axis is its scale whatever the rotation: a = 2, b = 0 gives
    // 2, and so does the same node turned by 90 degrees with a = 0, b = 2.
    float scaleX = std::hypot(toPixels.a, toPixels.b);
    float scaleY = std::hypot(toPixels.c, toPixels.d);
    // Written as a negated comparison so that NaN is turned away along with zero.
    if (!(scaleX > 0.f) || !(scaleY > 0.f) || !std::isfinite(scaleX) || !std::isfinite(scaleY)) {
        return kNoPicture;
    }
    // An area 2000 points wide at scale 2 on an output of 1920 pixels is reduced to scale 0.96,
    // which makes the picture 1920 wide. Each axis is limited separately.
    scaleX = std::min(scaleX, static_cast<float>(m_outputWidth) / area.size.width);
    scaleY = std::min(scaleY, static_cast<float>(m_outputHeight) / area.size.height);
    // Rounding in the float product can land just above the limit, and ceil would then add a
    // pixel, so the result is capped once more.
    const int width =
        std::min(static_cast<int>(std::ceil(area.size.width * scaleX)), m_outputWidth);
    const int height =
        std::min(static_cast<int>(std::ceil(area.size.height * scaleY)), m_outputHeight);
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
    // The slot is taken before the node is drawn: pictures the node's own subtree takes
    // while it is drawn (a grid inside a captured scene) must get slots of their own.
    std::size_t slot = 0;
    if (!takeSlot(width, height, slot)) {
        return kNoPicture;
    }
    Picture picture{
        m_inMemory ? nullptr : m_targets[slot], slot, area, scaleX, scaleY, width, height};
    // A memory picture's pixels are already at hand and its texture is null, so pixelsOf must not
    // try to read them back.
    picture.readBack = m_inMemory;
    const auto index = static_cast<int>(m_pictures.size());
    m_pictures.push_back(picture);

    const Surface outer = m_surface;
    // The picture's points to its pixels: x from the area's left edge, rows from its top.
    const AffineTransform pictureToPixels = picture.pointsToPixels();
    // A nested capture may grow m_buffers, but moving its inner vectors keeps their heap blocks,
    // so this pointer stays valid while the node is drawn.
    const PixelView memory =
        m_inMemory ? PixelView{m_buffers[slot].data(), width, width, height} : PixelView{};
    enter({picture.texture, memory, pictureToPixels, SDL_Rect{0, 0, width, height}});
    // The slot may still hold an earlier picture, so the clear colour replaces every pixel, alpha
    // included, instead of being blended over it.
    fillBox(m_surface.clip, clear, false);

    Node* const outerPlain = m_plain;
    m_plain = node;
    ++m_pictureDepth;
    // The recorder applies the node's own transform to what it is given, so the inverse is
    // multiplied in first to cancel it. A node placed at x = 50 in its parent thus still has its
    // own x = 0 drawn at 0 in a picture whose area starts there.
    m_renderer.m_recorder.visit(node, pictureToPixels * node->parentToNodeTransform(), m_opacity,
                                m_color);
    --m_pictureDepth;
    m_plain = outerPlain;
    enter(outer);

    ++m_picturesDrawn;
    m_used = true;
    return index;
}

// The slot number is the count of pictures taken so far this frame, so live pictures never share
// storage and the next frame reuses it from slot 0. A refused texture adds nothing, and a later
// capture tries again.
bool SdlDrawContext::takeSlot(int width, int height, std::size_t& slot) {
    slot = m_pictures.size();
    if (m_inMemory) {
        if (m_buffers.size() <= slot) {
            m_buffers.resize(slot + 1);
        }
        // Sizes are at most the output's, which the output's own memory already holds.
        m_buffers[slot].resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return true;
    }
    if (m_targets.size() <= slot) {
        SDL_Texture* t = makeTarget();
        if (!t) {
            return false;
        }
        m_targets.push_back(t);
        // m_pixels grows together with m_targets, so one slot number finds both a texture and the
        // buffer for its read-back.
        m_pixels.emplace_back();
    }
    return true;
}

// Picks the cheapest route that gives the right result: an SDL copy for an unchanged picture on an
// SDL surface, a same-size copy with alpha, or two textured triangles for tinting and resampling.
void SdlDrawContext::drawPicture(int index, const Rect& source, const Rect& dest, Color4B color) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pictures.size() ||
        isEmpty(m_surface.clip) || color.a == 0) {
        return;
    }
    const Picture& picture = m_pictures[static_cast<std::size_t>(index)];
    const SDL_Rect src = intersect(pixelRect(picture.pointsToPixels(), source),
                                   {0, 0, picture.width, picture.height});
    SDL_Rect dst = pixelRect(m_surface.pointsToPixels, dest);
    if (isEmpty(src) || isEmpty(dst) || isEmpty(intersect(dst, m_surface.clip))) {
        return;
    }
    // A copy meant at the picture's own size is made exactly that size: a pixel of
    // rounding must not turn a plain blit into a resampled one.
    if (std::abs(dst.w - src.w) <= 1 && std::abs(dst.h - src.h) <= 1) {
        // A source 101 by 50 with a destination rounded to 100 by 50 is drawn 101 wide. Both axes
        // must be within a pixel, so 100 by 60 is still resampled.
        dst.w = src.w;
        dst.h = src.h;
    }
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    if (plain && dst.w == src.w && dst.h == src.h && !m_inMemory) {
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture.texture, 255);
        SDL_RenderCopy(m_sdl, picture.texture, &src, &dst);
        return;
    }
    if (color.r == 255 && color.g == 255 && color.b == 255 && dst.w == src.w && dst.h == src.h) {
        if (m_inMemory) {
            blendPicture(index, src, {dst.x, dst.y}, color.a);
        } else {
            fadedCopy(index, src, dst, color.a);
        }
        return;
    }
    // Resampled or tinted: as two triangles in memory.
    const auto corner = [&](int x, int y, int u, int v) {
        return RasterVertex{static_cast<float>(x),
                            static_cast<float>(y),
                            static_cast<float>(u),
                            static_cast<float>(v),
                            color.r,
                            color.g,
                            color.b,
                            color.a};
    };
    const RasterVertex tl = corner(dst.x, dst.y, src.x, src.y);
    const RasterVertex tr = corner(dst.x + dst.w, dst.y, src.x + src.w, src.y);
    const RasterVertex br = corner(dst.x + dst.w, dst.y + dst.h, src.x + src.w, src.y + src.h);
    const RasterVertex bl = corner(dst.x, dst.y + dst.h, src.x, src.y + src.h);
    const RasterVertex quad[6] = {tl, tr, br, tl, br, bl};
    fillAndBlend(pixelsOf(index), quad);
}

// `src` and `dst` must have the same size. Only the part of `dst` inside the clip is computed and
// uploaded.
void SdlDrawContext::fadedCopy(int index, const SDL_Rect& src, const SDL_Rect& dst,
                               std::uint8_t alpha) {
    const SDL_Rect box = intersect(dst, m_surface.clip);
    const ConstPixelView from = pixelsOf(index);
    const PixelView to = lockStream(box, std::nullopt);
    if (!to.pixels || !from.pixels) {
        return;
    }
    for (int y = 0; y < box.h; ++y) {
        // Cutting `dst` to the clip moves the start in the source by the same amount. With dst.x =
        // -20, box.x = 0 and src.x = 5, reading starts at source column 25.
        const int sy = src.y + box.y - dst.y + y;
        const int sx = src.x + box.x - dst.x;
        m_raster.copyFaded(from.pixels + static_cast<std::ptrdiff_t>(sy) * from.pitch + sx,
                           to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch, box.w, alpha);
    }
    SDL_UnlockTexture(m_stream);
    SDL_RenderCopy(m_sdl, m_stream, &box, &box);
}

void SdlDrawContext::blendPicture(int index, const SDL_Rect& src, SDL_Point at,
                                  std::uint8_t alpha) {
    // The clip goes along with the call, so the source rect and position are passed uncut. White
    // leaves the picture's colours as they are and only alpha fades it.
    m_blitter.blit(m_surface.memory, fromSdl(m_surface.clip), pixelsOf(index), fromSdl(src),
                   fromSdl(at), false, {255, 255, 255, alpha}, BlendMode::Blend);
}

// Gives CPU access to a picture's pixels. A texture is read back on the first request and the copy
// is kept for the rest of the frame, since each read has to switch the render target.
ConstPixelView SdlDrawContext::pixelsOf(int index) {
    Picture& picture = m_pictures[static_cast<std::size_t>(index)];
    std::vector<std::uint32_t>& pixels =
        m_inMemory ? m_buffers[picture.slot] : m_pixels[picture.slot];
    const ConstPixelView view{pixels.data(), picture.width, picture.width, picture.height};
    if (picture.readBack) {
        return view;
    }
    // Resizing may move the buffer, so the view made above is no longer good and a new one is
    // returned at the end.
    pixels.resize(static_cast<std::size_t>(picture.width) *
                  static_cast<std::size_t>(picture.height));
    const Surface here = m_surface;
    SDL_SetRenderTarget(m_sdl, picture.texture);
    const SDL_Rect all{0, 0, picture.width, picture.height};
    const bool read = SDL_RenderReadPixels(m_sdl, &all, m_renderer.textures().format(),
                                           pixels.data(), picture.width * 4) == 0;
    // Puts the surface's target and clip back before anything else is drawn; otherwise later
    // drawing would land in the picture.
    enter(here);
    if (!read) {
        // After a failed read the pixels are zeroed, not left over from an earlier picture.
        // readBack is still set, so the read is not repeated for this picture.
        std::fill(pixels.begin(), pixels.end(), 0u);
    }
    picture.readBack = true;
    return {pixels.data(), picture.width, picture.width, picture.height};
}

// Draws the triangles into a zeroed box and blends that box over the surface in one go. Positions
// are in surface pixels and texture coordinates in the source's pixels, not in the range 0 to 1.
void SdlDrawContext::fillAndBlend(const ConstPixelView& source,
                                  std::span<const RasterVertex> triangles) {
    if (triangles.size() < 3) {
        return;
    }
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const RasterVertex& v : triangles) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    // An infinite corner gives no usable bounding box, so the whole mesh is dropped.
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY)) {
        return;
    }
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); };
    const int x0 = whole(std::floor(minX)), y0 = whole(std::floor(minY));
    // The extra pixel makes sure the last column and row are covered: corners from 10.2 to 20.5
    // give x0 = 10 and a width of 21 - 10 + 1 = 12. Clipping then limits the work to what can be
    // seen.
    const SDL_Rect box = intersect(
        {x0, y0, whole(std::ceil(maxX)) - x0 + 1, whole(std::ceil(maxY)) - y0 + 1}, m_surface.clip);
    if (isEmpty(box)) {
        return;
    }
    // The box's own pixels, so the triangles are placed relative to its corner.
    PixelView target;
    if (m_inMemory) {
        m_used = true;
        // Pixels no triangle touches stay zero, so the final blend leaves the surface unchanged
        // there.
        m_scratch.assign(static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h), 0u);
        target = {m_scratch.data(), box.w, box.w, box.h};
    } else {
        target = lockStream(box, 0u);
    }
    if (!target.pixels) {
        return;
    }
    const PixelRect all{0, 0, box.w, box.h};
    const auto local = [&box](RasterVertex v) {
        v.x -= static_cast<float>(box.x);
        v.y -= static_cast<float>(box.y);
        return v;
    };
    if (m_inMemory && m_linear) {
        // drawTriangles takes an array, so the shifted corners are copied to m_local first.
        // Dividing and multiplying by 3 drops an incomplete last triangle: 7 corners become 6. The
        // loop in the other branch stops short in the same way.
        m_local.assign(triangles.begin(), triangles.end());
        for (RasterVertex& v : m_local) {
            v = local(v);
        }
        m_raster.drawTriangles(target, all, &source, false, m_local.data(),
                               static_cast<int>(m_local.size() / 3 * 3), nullptr, 0,
                               BlendMode::None, nullptr, true);
    } else {
        for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
            m_raster.triangle(target, all, source, local(triangles[k]), local(triangles[k + 1]),
                              local(triangles[k + 2]));
        }
    }
    if (m_inMemory) {
        m_blitter.blit(m_surface.memory, fromSdl(box),
                       ConstPixelView{target.pixels, target.pitch, target.width, target.height},
                       all, {box.x, box.y}, false, {255, 255, 255, 255}, BlendMode::Blend);
        return;
    }
    SDL_UnlockTexture(m_stream);
    SDL_RenderCopy(m_sdl, m_stream, &box, &box);
}

// Locks `box` of the streaming texture for writing. The stream is laid out like the output, so
// `box` must lie within the output's size; callers ensure this by cutting it to the surface's
// clip. A view with pixels must be followed by SDL_UnlockTexture, and an empty view means nothing
// was locked. Without `fill` the old contents are undefined, so the caller has to write every
// pixel.
PixelView SdlDrawContext::lockStream(const SDL_Rect& box, std::optional<std::uint32_t> fill) {
    m_used = true;
    if (!m_stream) {
        m_stream = makeTarget(SDL_TEXTUREACCESS_STREAMING);
        if (!m_stream) {
            return {};
        }
        SDL_SetTextureBlendMode(m_stream, SDL_BLENDMODE_BLEND);
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_stream, &box, &locked, &pitch) != 0 || !locked) {
        return {};
    }
    // SDL gives the pitch in bytes while the view counts 32-bit pixels, so 7680 bytes become 1920.
    const PixelView view{static_cast<std::uint32_t*>(locked), pitch / 4, box.w, box.h};
    for (int y = 0; fill && y < box.h; ++y) {
        std::fill_n(view.pixels + static_cast<std::ptrdiff_t>(y) * view.pitch, box.w, *fill);
    }
    return view;
}

// With `blend` false the colour replaces what is there, alpha included, which capture relies on to
// clear a picture.
void SdlDrawContext::fillBox(const SDL_Rect& box, Color4B color, bool blend) {
    if (m_inMemory) {
        m_used = true;
        m_blitter.fill(m_surface.memory, fromSdl(m_surface.clip), fromSdl(box), color,
                       blend ? BlendMode::Blend : BlendMode::None);
        return;
    }
    if (blend) {
        blendColor(box, color);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(m_sdl, &box);
}

// Fills the box in the stream with one packed colour and lets SDL blend the copy. The box serves
// as both source and destination because stream and surface share pixel positions.
void SdlDrawContext::blendColor(const SDL_Rect& box, Color4B color) {
    if (!lockStream(box, m_raster.pack(color.r, color.g, color.b, color.a)).pixels) {
        return;
    }
    SDL_UnlockTexture(m_stream);
    SDL_RenderCopy(m_sdl, m_stream, &box, &box);
}

// Draws an indexed mesh given in surface points, either coloured only (kNoPicture) or textured
// with a picture. An index that names no picture of this frame draws nothing.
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
    if (index == kNoPicture && m_inMemory) {
        m_used = true;
        m_corners.clear();
        m_corners.reserve(indices.size());
        // The rasteriser takes a flat list of corners, so shared vertices are repeated: a quad of
        // 4 vertices and 6 indices becomes 6 corners.
        for (const int i : indices) {
            const MeshVertex& v = vertices[static_cast<std::size_t>(i)];
            const Vec2 p = m_surface.pointsToPixels.apply(v.position);
            m_corners.push_back({p.x, p.y, 0.f, 0.f, v.color.r, v.color.g, v.color.b, v.color.a});
        }
        m_raster.drawTriangles(m_surface.memory, fromSdl(m_surface.clip), nullptr, false,
                               m_corners.data(), static_cast<int>(m_corners.size()), nullptr, 0,
                               BlendMode::Blend);
        return;
    }
    if (index == kNoPicture) {
        m_vertices.clear();
        m_vertices.reserve(vertices.size());
        for (const MeshVertex& v : vertices) {
            const Vec2 p = m_surface.pointsToPixels.apply(v.position);
            m_vertices.push_back({{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {}});
        }
        // Geometry without a texture follows the renderer's draw blend mode, which fillBox may
        // have left at none.
        SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(m_sdl, nullptr, m_vertices.data(), count, indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_pictures.size()) {
        return;
    }
    const AffineTransform toPicture = m_pictures[static_cast<std::size_t>(index)].pointsToPixels();
    m_corners.clear();
    m_corners.reserve(indices.size());
    for (const int i : indices) {
        const MeshVertex& v = vertices[static_cast<std::size_t>(i)];
        const Vec2 p = m_surface.pointsToPixels.apply(v.position);
        // The mesh names places in the captured node's points, which become pixels of its picture.
        // With an area starting at x = 10 and a scale of 2, point 15 falls on pixel 10.
        const Vec2 uv = toPicture.apply(v.picture);
        m_corners.push_back({p.x, p.y, uv.x, uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
    }
    fillAndBlend(pixelsOf(index), m_corners);
}

void SdlDrawContext::fillRect(const Rect& rect, Color4B color) {
    if (isEmpty(m_surface.clip) || color.a == 0) {
        return;
    }
    const SDL_Rect px = intersect(pixelRect(m_surface.pointsToPixels, rect), m_surface.clip);
    if (isEmpty(px)) {
        return;
    }
    // An opaque colour gives the same result when it simply replaces the pixels, so blending is
    // kept for alpha below 255.
    fillBox(px, color, color.a < 255);
}

// Clips only ever shrink: 80 to 150 pushed inside 0 to 100 leaves 80 to 100. A rect wholly outside
// gives an empty clip, on which the drawing calls return early.
void SdlDrawContext::pushClip(const Rect& rect) {
    m_clips.push_back(m_surface.clip);
    Surface inner = m_surface;
    inner.clip = intersect(pixelRect(m_surface.pointsToPixels, rect), m_surface.clip);
    enter(inner);
}

// Restores only the clip and keeps the current target, so a push and its pop must happen on the
// same surface. A pop without a push is ignored.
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
