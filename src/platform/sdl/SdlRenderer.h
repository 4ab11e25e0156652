#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "platform/canvas/Blitter.h"
#include "platform/canvas/SoftwareRaster.h"
#include "platform/sdl/DrawList.h"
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

class ViewClip;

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
    SDL_Rect viewportPixels() const;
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
    void setClearColor(SDL_Color color) { m_clear = color; }
    // What transitions and grid effects draw with (render targets and their pictures).
    const SdlDrawContext& effects() const { return m_effects; }

private:
    // Draws grids and self-drawing nodes, with the renderer's own visit.
    friend class SdlDrawContext;

    void visit(Node* node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity,
               Color3B inheritedColor);
    // The kept start of frames: the target's pixels after `commands` leading commands.
    struct Kept {
        std::vector<std::uint32_t> pixels;
        std::size_t commands = 0;
        bool valid = false;
    };
    // Where a frame was drawn straight into memory, and with which view.
    struct Placement {
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
        SDL_Rect clip{};
        bool operator==(const Placement& o) const {
            return pixels == o.pixels && width == o.width && height == o.height &&
                   pitch == o.pitch && SDL_RectEquals(&clip, &o.clip);
        }
    };

    // Which parts of the view a frame drew differently from the last, in square tiles.
    struct Damage {
        static constexpr int kTile = 16;
        SDL_Rect area{};
        int columns = 0;
        int rows = 0;
        std::vector<std::uint8_t> tiles;
        std::size_t marked = 0;
        void reset(const SDL_Rect& view);
        void mark(const SDL_Rect& r);
        // The marked tiles as rects, cut to the area.
        void collectRuns(std::vector<SDL_Rect>& runs) const;
        mutable std::vector<std::size_t> open; // collectRuns' own
    };

    // On a target still holding the last frame, with the kept picture valid for this one:
    // where either frame drew after the kept commands, the kept picture copied back and
    // those commands drawn again; false (nothing drawn) when that covers too much.
    bool drawTail(const PixelView& target);

    // The kept picture, whose commands this frame changes from `common` on, drawn again
    // where they changed; false (nothing drawn) when that is not the cheaper way.
    bool mendKept(std::size_t common);
    // Marks where command `i` of `list` draws.
    void markChanged(const DrawList& list, std::size_t i, const SDL_Rect& all);
    // The frame's commands drawn straight into `target`, from the kept picture onwards
    // when it still holds.
    void drawDirect(const PixelView& target);
    // Commands [from, to) of the frame drawn into `target`.
    void runDirect(const PixelView& target, std::size_t from, std::size_t to);
    // A turned, mirrored or resized copy, as two triangles.
    void drawTurnedCopy(const PixelView& target, const ConstPixelView& source,
                        const DrawCommand& command);
    // Commands [from, to) drawn again into each of m_runs (m_bounds their reach), each run
    // as drawing the whole view (m_clip) would draw it there.
    void drawInRuns(const PixelView& target, std::size_t from, std::size_t to);
    // A command through the SDL renderer.
    void runSdl(const DrawCommand& command);
    // Takes the command just listed: drawn at once unless the frame is being listed.
    void emit(const DrawCommand& command);
    void emitTriangles(const StoredPicture* picture, SDL_BlendMode blend);
    // The direct target of this frame, or none.
    SDL_Surface* directSurface();
    void drawSprite(const Sprite& sprite, const AffineTransform& toPixels, SDL_Color color);
    void drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels, SDL_Color color);
    void drawParticles(const ParticleSystem& system, const AffineTransform& toPixels);
    // Draws the quad, or the part of it ViewClip keeps.
    void drawQuad(const StoredPicture* picture, const SDL_Vertex (&quad)[4]);
    // Appends what ViewClip keeps of the quad to m_vertices and m_indices.
    void addQuad(const ViewClip& view, const SDL_Vertex (&quad)[4]);
    // While listing: `src` of `picture` drawn `rect` (whole pixels, unturned) turned
    // `degrees` clockwise about its centre and mirrored as asked, as a blit of a turned
    // copy; false when there is no copy to be had (draw it as triangles). `bakeTint`: an
    // unfaded colour is made part of the copy (a sprite's steady tint; not a particle's,
    // which changes every frame).
    bool emitTurnedCopy(const StoredPicture& picture, const SDL_Rect& src, const SDL_Rect& rect,
                        bool flipX, bool flipY, double degrees, SDL_Color color,
                        SDL_BlendMode blend, bool bakeTint);
    // Clears the target unless already done this frame (before anything is drawn on it).
    void clearIfPending();

    SDL_Renderer* m_renderer;
    SdlTextureStore m_textures;
    SDL_Color m_clear{0, 0, 0, 255};
    SDL_Rect m_clip{};   // the view on the target this frame
    SDL_Rect m_output{}; // the whole target
    bool m_clearPending = false;

    DrawList m_list;           // this frame's
    DrawList m_last;           // the previous frame's, as drawn
    bool m_listing = false;    // commands are listed, to be drawn at the end of the frame
    bool m_diverted = false;   // a node needed an effect while listing
    bool m_sdlPending = false; // SDL has commands queued over the direct target
    bool m_retained = true;
    bool m_repeated = false;
    std::size_t m_lastCommands = 0;
    std::size_t m_lastReused = 0;
    std::function<SDL_Surface*()> m_directTarget;
    Kept m_kept;
    Damage m_damage;
    std::vector<SDL_Rect> m_bounds;
    std::vector<SDL_Rect> m_runs;
    std::vector<SDL_Rect> m_mended; // where the kept picture was mended this frame
    std::vector<int> m_subset;      // indices of the triangles drawn again
    // The boxes of the triangles of one command being drawn again (x0, y0, x1, y1).
    const DrawCommand* m_boxesOf = nullptr;
    std::vector<SDL_FRect> m_triangleBoxes;
    std::vector<std::uint8_t> m_shapes; // SoftwareRaster::shapes of that command
    bool m_redrawing = false;           // drawing again only part of the view (m_clip)
    SDL_Rect m_reach{};                 // then the whole view, which triangles are drawn within
    Placement m_lastPlacement;
    // Frames in a row on which drawing only the tail, or mending the kept picture, did not
    // pay (at most kLosing); after kLosing it is tried again only every kProbeEvery frames.
    static constexpr int kLosing = 2;
    static constexpr int kProbeEvery = 8;
    int m_tailLosses = 0;
    int m_mendLosses = 0;
    int m_sinceProbe = 0;
    Blitter m_blitter;
    SoftwareRaster m_raster;
    TurnedCopies m_turned;
    std::vector<RasterVertex> m_corners;

    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    // Declared last: it refers to the members above.
    SdlDrawContext m_effects{*this};
};

} // namespace engine::sdl
