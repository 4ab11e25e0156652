#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/DrawContext.h"
#include "platform/canvas/Blitter.h"
#include "platform/canvas/SoftwareRaster.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace engine::sdl {

class SdlRenderer;

// The SDL renderer's side of DrawContext: what scene transitions and grid effects draw
// with. At most kMaxPictures pictures are used in one frame (a further capture gets none,
// with one warning); their memory is kept from frame to frame and handed out again.
//
// A frame drawn straight into memory (beginFrame given the target's pixels) draws its
// effects there too, with the canvas: pictures are buffers the size of the output, copies
// are blits, and triangles are filled by the triangle filler. Otherwise pictures are
// render-target textures drawn by SDL (a GPU renderer), and triangles from a picture and
// resampled or tinted copies are filled in memory into a streaming texture over the box
// they cover, which is then blended onto the surface in one copy.
//
// Either way, triangles from a picture are filled unblended over their box and that box is
// then blended onto the surface: where triangles of one call overlap, the later one
// replaces the earlier, transparent parts included.
class SdlDrawContext final : public DrawContext {
public:
    static constexpr int kMaxPictures = 8;
    // Targets are let go after this many frames drawn without any picture or fill.
    static constexpr int kIdleFrames = 600;

    explicit SdlDrawContext(SdlRenderer& renderer);
    ~SdlDrawContext() override;
    SdlDrawContext(const SdlDrawContext&) = delete;
    SdlDrawContext& operator=(const SdlDrawContext&) = delete;

    // A frame drawn onto the renderer's output: window points map to its pixels by
    // `windowToPixels`, and nothing is drawn outside `clip` (pixels). `memory`, when given,
    // is the output's own pixels (the size of the output), which the frame is drawn into
    // with the canvas; they must stay valid until endFrame.
    void beginFrame(const AffineTransform& windowToPixels, const SDL_Rect& clip,
                    const canvas::PixelView* memory = nullptr);
    // Pictures of the frame are let go (their targets are kept for the next frame, unless
    // none was used for kIdleFrames frames).
    void endFrame();
    // Destroys every target (the device lost them or is going away).
    void dropTargets();

    // Draws `node` through its active grid or its own drawing, if it has either, and
    // returns true; returns false for a node the renderer draws itself. `parentToPixels`,
    // `opacity` and `color` are what the renderer would have drawn it with.
    bool divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                Color3B color);
    // Whether divert() would draw `node` itself.
    bool diverts(Node* node) const;

    // Where the commands the renderer is given now are drawn in memory: the frame's output
    // or a picture being captured; null when SDL draws them.
    const canvas::PixelView* memoryTarget() const {
        return m_surface.memory.pixels ? &m_surface.memory : nullptr;
    }
    // Whether that is the frame's output itself (not a picture).
    bool drawingOutput() const { return m_pictureDepth == 0; }

    // Render targets and picture buffers alive (the streaming texture included), and
    // pictures drawn since construction.
    std::size_t targetCount() const {
        return m_targets.size() + m_buffers.size() + (m_stream ? 1 : 0);
    }
    std::uint64_t picturesDrawn() const { return m_picturesDrawn; }

    void drawNode(Node* node, const AffineTransform& parentToSurface) override;
    int capture(Node* node, const Rect& area, const AffineTransform& nodeToSurface,
                Color4B clear) override;
    void drawPicture(int picture, const Rect& source, const Rect& dest, Color4B color) override;
    void drawTriangles(int picture, std::span<const MeshVertex> vertices,
                       std::span<const int> indices) override;
    void fillRect(const Rect& rect, Color4B color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    // What is being drawn into: a target (null: the renderer's output) or, in a frame
    // drawn in memory, its pixels; how its points map to its pixels, and the clip in force
    // there (empty: nothing shows).
    struct Surface {
        SDL_Texture* target = nullptr;
        canvas::PixelView memory{};
        AffineTransform pointsToPixels;
        SDL_Rect clip{};
    };
    struct Picture {
        SDL_Texture* texture = nullptr; // null in a frame drawn in memory
        std::size_t slot = 0;           // its target, or its buffer
        Rect area;                      // in the picture's points
        float scaleX{};                 // pixels per point
        float scaleY{};
        int width = 0; // pixels used, from the top-left corner
        int height = 0;
        bool readBack = false; // pixels below hold the picture

        AffineTransform pointsToPixels() const {
            return {scaleX, 0.f, 0.f, -scaleY, -area.minX() * scaleX, area.maxY() * scaleY};
        }
    };

    // Makes `surface` the one drawn into (target, clip, the renderer's culling box).
    void enter(const Surface& surface);
    // A texture the size of the output: a render target, or the streaming one; null when
    // SDL refuses one (logged once).
    SDL_Texture* makeTarget(SDL_TextureAccess access = SDL_TEXTUREACCESS_TARGET);
    // The picture's pixels in memory, read back on first use in a frame.
    canvas::ConstPixelView pixelsOf(int picture);
    // A fresh slot for a picture of width by height pixels: its target, or its buffer in a
    // frame drawn in memory; false when none can be had.
    bool takeSlot(int width, int height, std::size_t& slot);
    // `src` (pixels) of the picture copied 1:1 to `at` on the surface, its alpha scaled by
    // `alpha`, blended.
    void blendPicture(int picture, const SDL_Rect& src, SDL_Point at, std::uint8_t alpha);
    // Fills `box` of the surface with `color`, composed with `mode` (NONE or BLEND).
    void fillBox(const SDL_Rect& box, Color4B color, bool blend);
    // Fills `triangles` (three corners each, target pixels of the surface) from `source`
    // into the streaming texture over their box and blends that onto the surface.
    void fillAndBlend(const canvas::ConstPixelView& source,
                      std::span<const canvas::RasterVertex> triangles);
    // The streaming texture locked over `box` (surface pixels), every pixel set to `fill`
    // when given; no pixels when it cannot be had. The caller unlocks it.
    canvas::PixelView lockStream(const SDL_Rect& box, std::optional<std::uint32_t> fill);
    // `src` of the picture at 1:1 onto `dst` with its alpha scaled, blended.
    void fadedCopy(int picture, const SDL_Rect& src, const SDL_Rect& dst, std::uint8_t alpha);
    // Fills `box` of the surface with `color`, blended, through the streaming texture.
    void blendColor(const SDL_Rect& box, Color4B color);
    bool outputChanged();

    SdlRenderer& m_renderer;
    SDL_Renderer* m_sdl;
    Surface m_surface;
    std::vector<SDL_Rect> m_clips; // pushed, for popClip
    std::vector<Picture> m_pictures;
    std::vector<SDL_Texture*> m_targets;              // the first m_pictures.size() are in use
    std::vector<std::vector<std::uint32_t>> m_pixels; // read back, one per target
    // Pictures of frames drawn in memory, one per slot, at most the output's size each.
    std::vector<std::vector<std::uint32_t>> m_buffers;
    std::vector<std::uint32_t> m_scratch;      // triangles filled before they are blended
    std::vector<canvas::RasterVertex> m_local; // their corners relative to the box filled
    SDL_Texture* m_stream = nullptr;
    canvas::SoftwareRaster m_raster;
    canvas::Blitter m_blitter;
    bool m_inMemory = false; // this frame
    bool m_linear = false;   // pictures stretched through a mesh sampled smoothly, this frame
    int m_pictureDepth = 0;  // pictures being captured, one inside another
    std::vector<canvas::RasterVertex> m_corners;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    Node* m_plain = nullptr; // drawn without its grid: the node being captured
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    std::vector<SDL_Vertex> m_vertices; // untextured triangles, drawn by SDL
    std::uint64_t m_picturesDrawn = 0;
    int m_idle = 0;      // frames since the targets were last used
    bool m_used = false; // this frame
    bool m_warnedFull = false;
    bool m_warnedRefused = false;
};

} // namespace engine::sdl
