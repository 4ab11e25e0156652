#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "platform/canvas/CommandPainter.h"
#include "platform/canvas/RetainedFrame.h"
#include "platform/canvas/ViewClip.h"
#include "platform/sdl/SdlDrawContext.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/sdl/TurnedCopies.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Director;
class LayerColor;
class Sprite;
class ParticleSystem;
} // namespace engine

namespace engine::sdl {

// Where the director's view lands on a render target: the design area (window points,
// y up) is scaled by the view scale and offset by the letter-box viewport, both in frame
// pixels, and the frame is stretched onto the target's pixels (a window smaller than the
// frame shows the whole frame). The result maps window points to target pixels, y down.
struct ViewMapping {
    Size frame;    // frame pixels
    Rect viewport; // where the design area sits in the frame (origin bottom-left)
    float scale = 1.f;
    Size output; // target pixels

    static ViewMapping fromDirector(const Director& director, Size output);
    AffineTransform pointsToPixels() const;
    // The viewport on the target, in whole pixels (y down), for clipping.
    PixelRect viewportPixels() const;
};

// Draws the running scene's node tree with an SDL renderer (a window's or a software
// one on a surface): sprites with their whole node-to-window transform, texture rect,
// flips, tint and opacity; colour layers; particle systems with their blend function.
// Hidden nodes hide their subtree; children with negative z-order draw below their
// parent, the others above. Menus and menu items hand their opacity and colour on to
// their images; other nodes keep theirs to themselves.
//
// Textures are uploaded once per engine texture id; invalidateDeviceObjects drops them
// all (a lost device), and they are uploaded again on next use.
//
// Given the surface a software renderer draws into (setDirectTarget), a frame is first
// listed as drawing commands and then drawn straight into that surface's memory. The
// target as it stood after the longest run of leading commands that the last frame drew
// too is kept as a picture: the next frame starting with the same commands starts from
// that picture and draws only the rest. Frames with transitions or grid effects draw
// through SDL as they go, and start the kept picture afresh.
class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this object. `targetFormat` is the pixel
    // format of what it draws into, when known (textures are kept to match it).
    explicit SdlRenderer(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~SdlRenderer() override;

    // Clears the target and draws `scene` with the current engine's director view. Does
    // not present.
    void drawScene(Node* scene) override;
    void invalidateDeviceObjects() override;

    // Draws with an explicit view (tests, and drawScene itself).
    void draw(Node* scene, const ViewMapping& view);

    // The surface the SDL renderer draws into, asked for at each frame (a window's may be
    // remade when it is resized); null or a format not drawable in memory: SDL draws.
    void setDirectTarget(std::function<SDL_Surface*()> target);
    // Whether the unchanged start of a frame is reused (on by default). Off, every frame
    // is drawn whole; the pixels must be the same either way.
    void setRetained(bool on);
    // The last frame drew exactly what the one before it drew, into the same target,
    // straight into memory: the target holds the same pixels as after that frame.
    bool lastFrameUnchanged() const override { return m_repeated; }
    // Commands of the last frame, and how many of them were taken from the kept picture.
    std::size_t lastCommandCount() const { return m_lastCommands; }
    std::size_t lastReusedCommands() const { return m_lastReused; }

    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    const SdlTextureStore& textures() const { return m_textures; }
    SdlTextureStore& textures() { return m_textures; }
    // The turned and resized copies drawn straight into memory instead of triangles.
    const TurnedCopies& turnedCopies() const { return m_turned; }
    TurnedCopies& turnedCopies() { return m_turned; }
    // Letter-box colour.
    void setClearColor(Color4B color) { m_clear = color; }
    // What transitions and grid effects draw with (render targets and their pictures).
    const SdlDrawContext& effects() const { return m_effects; }

private:
    // Draws grids and self-drawing nodes, with the renderer's own visit.
    friend class SdlDrawContext;

    void visit(Node* node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity,
               Color3B inheritedColor);
    // Where a frame was drawn straight into memory, and with which view.
    struct Placement {
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        PixelRect clip{};
        bool operator==(const Placement&) const = default;
    };

    // The frame's commands drawn straight into `target`, as the retained frame plans it.
    void drawDirect(const canvas::PixelView& target);
    // Commands [from, to) of the frame drawn into `target`.
    void runDirect(const canvas::PixelView& target, std::size_t from, std::size_t to);
    // A command through the SDL renderer.
    void runSdl(const DrawCommand& command);
    // Takes the command just listed: drawn at once unless the frame is being listed.
    void emit(const DrawCommand& command);
    void emitTriangles(const StoredPicture* picture, BlendMode blend);
    // The direct target of this frame, or none.
    SDL_Surface* directSurface();
    void drawSprite(const Sprite& sprite, const AffineTransform& toPixels, Color4B color);
    void drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels, Color4B color);
    void drawParticles(const ParticleSystem& system, const AffineTransform& toPixels);
    // Draws the quad, or the part of it ViewClip keeps.
    void drawQuad(const StoredPicture* picture, const DrawVertex (&quad)[4]);
    // Appends what ViewClip keeps of the quad to m_vertices and m_indices.
    void addQuad(const canvas::ViewClip& view, const DrawVertex (&quad)[4]);
    // While listing: `src` of `picture` drawn `rect` (whole pixels, unturned) turned
    // `degrees` clockwise about its centre and mirrored as asked, as a blit of a turned
    // copy; false when there is no copy to be had (draw it as triangles). `bakeTint`: an
    // unfaded colour is made part of the copy (a sprite's steady tint; not a particle's,
    // which changes every frame).
    bool emitTurnedCopy(const StoredPicture& picture, const PixelRect& src, const PixelRect& rect,
                        bool flipX, bool flipY, double degrees, Color4B color, BlendMode blend,
                        bool bakeTint);
    // Clears the target unless already done this frame (before anything is drawn on it).
    void clearIfPending();

    SDL_Renderer* m_renderer;
    SdlTextureStore m_textures;
    Color4B m_clear{0, 0, 0, 255};
    PixelRect m_clip{};   // the view on the target this frame
    PixelRect m_output{}; // the whole target
    bool m_clearPending = false;

    DrawList m_list;           // this frame's
    DrawList m_last;           // the previous frame's, as drawn
    bool m_listing = false;    // commands are listed, to be drawn at the end of the frame
    bool m_diverted = false;   // a node needed an effect while listing
    bool m_sdlPending = false; // SDL has commands queued over the direct target
    bool m_repeated = false;
    std::size_t m_lastCommands = 0;
    std::size_t m_lastReused = 0;
    std::function<SDL_Surface*()> m_directTarget;
    Placement m_lastPlacement;
    canvas::RetainedFrame m_frame;
    canvas::CommandPainter m_painter;
    TurnedCopies m_turned;

    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
    // Declared last: it refers to the members above.
    SdlDrawContext m_effects{*this};
};

} // namespace engine::sdl
