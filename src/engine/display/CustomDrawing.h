#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class DrawContext;

// A node that draws itself: the renderer calls drawCustom instead of drawing the node and
// its children. Scene transitions are such nodes: they draw the scenes they hold.
class CustomDrawing {
public:
    virtual ~CustomDrawing() = default;
    // `parentToSurface` maps the node's parent space onto the surface being drawn (see
    // DrawContext); the node applies its own transform itself.
    virtual void drawCustom(DrawContext& context, const AffineTransform& parentToSurface) = 0;
};

} // namespace engine
