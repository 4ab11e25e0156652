#pragma once

#include "engine/core/Geometry.h"

#include <span>

namespace engine {

class Node;

// One corner of a triangle drawn from an offscreen picture: where it lands on the surface
// being drawn (surface points), where it samples the picture (the picture's own points,
// y up) and a colour multiplied with what it samples.
struct MeshVertex {
    Vec2 position;
    Vec2 picture;
    Color4B color;
};

// What a node that draws itself (a scene transition) or a node's grid effect may ask of
// the renderer while it draws a frame.
//
// Surface points are the points of what is being drawn into: the window's points (design
// resolution, origin bottom-left, y up) for the frame itself, and a picture's own points
// while a picture is being captured. Pictures live until the end of the frame.
class DrawContext {
public:
    static constexpr int kNoPicture = -1;

    virtual ~DrawContext() = default;

    // Draws `node` with its subtree the way the renderer draws any node (its own grid or
    // custom drawing included); `parentToSurface` maps the node's parent space onto the
    // surface.
    virtual void drawNode(Node* node, const AffineTransform& parentToSurface) = 0;

    // Draws `node` with its subtree, but not through its own grid, into a new picture that
    // holds `area` (a rect in the node's own space) at the detail the node would have on
    // the surface under `nodeToSurface`. Around the node's drawing the picture is `clear`.
    // The picture's points are the node's own points. Returns kNoPicture when no picture
    // can be had (nothing of the area is visible, or no offscreen memory).
    virtual int capture(Node* node, const Rect& area, const AffineTransform& nodeToSurface,
                        Color4B clear) = 0;

    // Copies `source` (picture points) of `picture` onto the axis-aligned `dest` (surface
    // points), scaled to fit, blended, its colour multiplied by `color`.
    virtual void drawPicture(int picture, const Rect& source, const Rect& dest, Color4B color) = 0;

    // Triangles of `picture` (three indices each into `vertices`), blended onto the surface.
    // Where triangles of one call overlap, the later one is what shows. With kNoPicture
    // they are filled with their vertex colours.
    virtual void drawTriangles(int picture, std::span<const MeshVertex> vertices,
                               std::span<const int> indices) = 0;

    // Fills the axis-aligned `rect` (surface points) with `color`, blended.
    virtual void fillRect(const Rect& rect, Color4B color) = 0;

    // Limits what is drawn to `rect` (surface points) within the current limit, until the
    // matching popClip.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
};

} // namespace engine
