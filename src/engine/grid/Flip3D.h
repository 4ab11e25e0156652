#pragma once

#include "engine/grid/Grid3D.h"

namespace engine {

// The picture turns in depth about a line through its centre: `axis` is the line's
// direction in the picture's plane (x, y), and the angle goes from `fromDegrees` to
// `toDegrees` while the picture is scaled from `fromScale` to `toScale` about its centre.
// Past 90 degrees its back shows (the picture mirrored). The flip effects and the flip
// transitions are made of it.
class Flip3D : public Grid3DAction {
public:
    struct Turn {
        Vec2 axis{0.f, 1.f};
        float fromDegrees = 0.f;
        float toDegrees = 180.f;
        float fromScale = 1.f;
        float toScale = 1.f;
    };

    // Autoreleased. `gridSize` is columns by rows: enough cells across the axis for the
    // perspective to look right.
    static Flip3D* create(float duration, Size gridSize, const Turn& turn);

    Flip3D* clone() const override;
    void update(float t) override;

protected:
    Flip3D(float duration, Size gridSize, const Turn& turn);

private:
    Turn m_turn;
};

// The picture turns over about its vertical centre line, half a turn, ending on its back.
class FlipX3D : public Flip3D {
public:
    // Autoreleased.
    static FlipX3D* create(float duration);

    FlipX3D* clone() const override;

protected:
    explicit FlipX3D(float duration);
};

// The picture turns over about its horizontal centre line, half a turn, ending on its back.
class FlipY3D : public Flip3D {
public:
    // Autoreleased.
    static FlipY3D* create(float duration);

    FlipY3D* clone() const override;

protected:
    explicit FlipY3D(float duration);
};

} // namespace engine
