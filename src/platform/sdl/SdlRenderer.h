#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/Renderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRecorder.h"
#include "platform/canvas/CommandPainter.h"
#include "platform/canvas/RetainedFrame.h"
#include "platform/sdl/SdlDrawContext.h"
#include "platform/sdl/SdlTextureStore.h"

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
// that picture and draws only the rest. Frames with transitions or grid effects are drawn
// as they go (into the same memory, with the same canvas, their pictures included), and
// start the kept picture afresh.
class SdlRenderer : public Renderer, private FrameRecorder::Backend {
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
    const TurnedCopies& turnedCopies() const { return m_textures.turnedCopies(); }
    TurnedCopies& turnedCopies() { return m_textures.turnedCopies(); }
    // Letter-box colour.
    void setClearColor(Color4B color) { m_clear = color; }
    // What transitions and grid effects draw with (render targets and their pictures).
    const SdlDrawContext& effects() const { return m_effects; }

private:
    // Draws grids and self-drawing nodes, with the renderer's own visit.
    friend class SdlDrawContext;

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
    // Command `c` of `list` drawn into `target` (memory) with the canvas; one whose
    // picture only the device has goes through SDL when `onOutput`, else is left out.
    void paint(const DrawList& list, const DrawCommand& c, const canvas::PixelView& target,
               bool onOutput);
    // A command of `list` through the SDL renderer.
    void runSdl(const DrawList& list, const DrawCommand& command);
    // The direct target of this frame, or none.
    SDL_Surface* directSurface();

    // What the recorder asks of the renderer as it records a frame.
    bool diverts(Node* node) const override;
    bool divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                Color3B color) override;
    void run(const DrawList& list, const DrawCommand& command) override;

    SDL_Renderer* m_renderer;
    SdlTextureStore m_textures;
    Color4B m_clear{0, 0, 0, 255};
    FrameRecorder m_recorder{m_textures, *this}; // this frame's commands
    DrawList m_last;                             // the previous frame's, as drawn
    bool m_sdlPending = false;                   // SDL has commands queued over the direct target
    bool m_repeated = false;
    std::size_t m_lastCommands = 0;
    std::size_t m_lastReused = 0;
    std::function<SDL_Surface*()> m_directTarget;
    Placement m_lastPlacement;
    canvas::RetainedFrame m_frame;
    canvas::CommandPainter m_painter;

    // Declared last: it refers to the members above.
    SdlDrawContext m_effects{*this};
};

} // namespace engine::sdl
