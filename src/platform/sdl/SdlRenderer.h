#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "platform/sdl/SdlDrawContext.h"
#include "platform/sdl/SdlTextureStore.h"

#include <SDL.h>

#include <cstdint>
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

    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    const SdlTextureStore& textures() const { return m_textures; }
    // Letter-box colour.
    void setClearColor(SDL_Color color) { m_clear = color; }
    // What transitions and grid effects draw with (render targets and their pictures).
    const SdlDrawContext& effects() const { return m_effects; }

private:
    // Draws grids and self-drawing nodes, with the renderer's own visit.
    friend class SdlDrawContext;

    void visit(Node* node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity,
               Color3B inheritedColor);
    void drawSprite(const Sprite& sprite, const AffineTransform& toPixels, SDL_Color color);
    void drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels, SDL_Color color);
    void drawParticles(const ParticleSystem& system, const AffineTransform& toPixels);
    // Draws the quad, or the part of it ViewClip keeps.
    void drawQuad(SDL_Texture* texture, const SDL_Vertex (&quad)[4]);
    // Appends what ViewClip keeps of the quad to m_vertices and m_indices.
    void addQuad(const ViewClip& view, const SDL_Vertex (&quad)[4]);
    // Clears the target unless already done this frame (before anything is drawn on it).
    void clearIfPending();

    SDL_Renderer* m_renderer;
    SdlTextureStore m_textures;
    SDL_Color m_clear{0, 0, 0, 255};
    SDL_Rect m_clip{};   // the view on the target this frame
    SDL_Rect m_output{}; // the whole target
    bool m_clearPending = false;

    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    // Declared last: it refers to the members above.
    SdlDrawContext m_effects{*this};
};

} // namespace engine::sdl
