#pragma once

#include "engine/transitions/TransitionScene.h"

#include <vector>

namespace engine {

// The incoming scene is uncovered through a shape that grows like a progress bar:
// - BottomLeft: a rectangle growing from the bottom-left corner to the whole window;
// - Horizontal: a bar from the left edge to the right one;
// - Vertical: a bar from the bottom edge to the top one;
// - InOut: a rectangle growing from the centre outwards;
// - OutIn: the outgoing scene kept in a rectangle shrinking into the centre;
// - RadialCW, RadialCCW: a sweep about the centre from twelve o'clock, clockwise or
//   counter-clockwise, like a clock hand.
class TransitionProgress : public TransitionScene {
public:
    enum class Shape { BottomLeft, Horizontal, Vertical, InOut, OutIn, RadialCW, RadialCCW };

    // Autoreleased; null when no transition can be made (see TransitionScene).
    static TransitionProgress* create(float duration, Scene* inScene, Shape shape);

    Shape shape() const { return m_shape; }
    const char* typeName() const override;

    // The corners of the swept part of `rect` (window points) after `p` of a full turn
    // from twelve o'clock about its centre, as a fan: the centre first, then points along
    // the rect's edge in sweep order. Fewer than three points when nothing is swept.
    static std::vector<Vec2> sweep(const Rect& rect, float p, bool clockwise);

protected:
    TransitionProgress(float duration, Scene* inScene, Shape shape)
        : TransitionScene(duration, inScene), m_shape(shape) {}
    void drawAt(DrawContext& context, const AffineTransform& windowToSurface, float p) override;

private:
    void drawRadial(DrawContext& context, const AffineTransform& windowToSurface, float p) const;

    Shape m_shape;
};

} // namespace engine
