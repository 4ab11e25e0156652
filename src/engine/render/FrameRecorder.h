#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureSource.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine {

class LayerColor;
class Node;
class ParticleSystem;
class Sprite;
class Texture2D;
class ViewClip;

// Turns the running scene's node tree into a frame's drawing commands (target pixels):
// sprites with their whole node-to-target transform, texture rect, flips, tint and
// opacity; colour layers; particle systems with their blend function. Hidden nodes hide
// their subtree; children with negative z-order come below their parent, the others
// above. Menus and menu items hand their opacity and colour on to their images; other
// nodes keep theirs to themselves. Geometry is kept near the view (ViewClip), and where
// the backend draws whole pixels itself, plain copies of resized pictures are listed as
// blits of resized copies.
class FrameRecorder {
public:
    // What the backend does as the frame is recorded.
    class Backend {
    public:
        virtual ~Backend() = default;
        // Whether `node` draws through an effect (a transition, a grid): a frame being
        // listed is then given up, to be drawn again as it goes.
        virtual bool diverts(Node* node) const = 0;
        // Draws `node` through its effect, if it has one (true), as the frame is drawn.
        virtual bool divert(Node* node, const AffineTransform& parentToPixels, std::uint8_t opacity,
                            Color3B color) = 0;
        // A command just recorded, while the frame is drawn as it goes (not listed).
        virtual void run(const DrawList& list, const DrawCommand& command) = 0;
    };

    // Neither is owned; both must outlive the recorder.
    FrameRecorder(PictureSource& pictures, Backend& backend);

    // A new frame (or a new picture of an effect's) within `clip` on an `output` of target
    // pixels, cleared to `clear` before anything is drawn. `listing`: commands are only
    // listed, to be drawn at the end; else each is handed to the backend as it comes.
    void begin(const PixelRect& clip, const PixelRect& output, Color4B clear, bool listing);
    // Records `node` and its subtree under `parentToPixels`, with what its parents hand on.
    void visit(Node* node, const AffineTransform& parentToPixels, std::uint8_t inheritedOpacity,
               Color3B inheritedColor);
    // Records the clear unless already done this frame (before anything is drawn on it).
    void clearIfPending();
    // Listing stops: what comes is drawn as it goes.
    void stopListing() {
        m_listing = false;
        m_turnedCopies = false;
    }
    // Turned pictures may be drawn as blits of turned copies: true while listing; a frame
    // drawn as it goes says so when what it draws goes into memory all the same, so its
    // pictures look as a listed frame's do.
    void allowTurnedCopies(bool allow) { m_turnedCopies = allow; }

    // A node needed an effect while listing: the frame must be drawn again as it goes.
    bool diverted() const { return m_diverted; }
    DrawList& list() { return m_list; }
    const DrawList& list() const { return m_list; }
    const PixelRect& clip() const { return m_clip; }
    // Where an effect's picture is being drawn.
    void setClip(const PixelRect& clip) { m_clip = clip; }

private:
    void emit(const DrawCommand& command);
    void emitTriangles(const ListedPicture* picture, BlendMode blend);
    void drawSprite(const Sprite& sprite, const AffineTransform& toPixels, Color4B color);
    void drawColorLayer(const LayerColor& layer, const AffineTransform& toPixels, Color4B color);
    // While listing: `src` of `texture` drawn `rect` (whole pixels, unturned) turned
    // `degrees` clockwise about its centre and mirrored as asked, as a blit of a turned
    // copy; false when there is none to be had (draw it another way). `bakeTint`: an
    // unfaded colour is made part of the copy (a sprite's steady tint; not a particle's,
    // which changes every frame).
    bool emitTurned(const Texture2D& texture, const PixelRect& src, const PixelRect& rect,
                    bool flipX, bool flipY, double degrees, Color4B color, BlendMode blend,
                    bool bakeTint);
    void drawParticles(const ParticleSystem& system, const AffineTransform& toPixels);
    // Records the quad, or the part of it ViewClip keeps.
    void drawQuad(const ListedPicture* picture, const DrawVertex (&quad)[4]);
    // Appends what ViewClip keeps of the quad to m_vertices and m_indices.
    void addQuad(const ViewClip& view, const DrawVertex (&quad)[4]);

    PictureSource& m_pictures;
    Backend& m_backend;
    PixelRect m_clip{};   // the view on the target this frame
    PixelRect m_output{}; // the whole target
    Color4B m_clear{0, 0, 0, 255};
    bool m_clearPending = false;
    bool m_listing = false; // commands are listed, to be drawn at the end of the frame
    bool m_turnedCopies = false;
    bool m_diverted = false; // a node needed an effect while listing
    DrawList m_list;
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
