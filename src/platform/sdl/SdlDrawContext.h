#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/DrawContext.h"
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
// with. Pictures are drawn into render-target textures the size of the renderer's output,
// kept from frame to frame and handed out again each frame; at most kMaxPictures are
// used in one frame (a further capture gets none, with one warning).
//
// Triangles from a picture, and copies that are resampled or tinted, are filled in memory
// (SoftwareRaster) into a streaming texture over the box they cover, unblended, and that
// box is then blended onto the surface in one blit: SDL's software renderer blends
// textured triangles and modulated copies several times slower than it blits a blended
// rect. Where triangles of one call overlap, the later one therefore replaces the
// earlier, transparent parts included. A picture's pixels are read back once a frame,
// when triangles first need them.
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
    // `windowToPixels`, and nothing is drawn outside `clip` (pixels).
    void beginFrame(const AffineTransform& windowToPixels, const SDL_Rect& clip);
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

    // Render targets alive (the streaming texture included), and pictures drawn since
    // construction.
    std::size_t targetCount() const { return m_targets.size() + (m_stream ? 1 : 0); }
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
    // What is being drawn into: a target (null: the renderer's output), how its points map
    // to its pixels, and the clip in force there (empty: nothing shows).
    struct Surface {
        SDL_Texture* target = nullptr;
        AffineTransform pointsToPixels;
        SDL_Rect clip{};
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        Rect area;      // in the picture's points
        float scaleX{}; // pixels per point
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
    SDL_Texture* m_stream = nullptr;
    canvas::SoftwareRaster m_raster;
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
