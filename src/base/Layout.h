#pragma once

#include "engine/core/Geometry.h"

// The layout rule: every screen is designed on 768 by 1024 points (portrait) and mapped
// onto the window, W by H, axis by axis. factors() is the rule itself, for any window; the
// other calls apply it to the director's window, read afresh at each call, so the current
// engine must exist.
class Layout {
public:
    static constexpr float kDesignWidth = 768.f;
    static constexpr float kDesignHeight = 1024.f;

    // (W / 768, H / 1024) for a window of W by H: the only place the factors are worked out.
    static engine::Vec2 factors(engine::Size window);
    // (W / 1024, H / 768): the same rule for a picture cut for a landscape window, designed
    // on 1024 by 768 points (the splash has such a cut).
    static engine::Vec2 landscapeFactors(engine::Size window);

    // W by H: the director's window size.
    static engine::Size winSize();
    // W / 768 and H / 1024.
    static float ratioX();
    static float ratioY();
    // (W / 768 + H / 1024) / 2.
    static float meanRatio();

    // Design point (X, Y) in window points: (W / 768 X, H / 1024 Y).
    static engine::Vec2 point(float x, float y);
    static float x(float designX);
    static float y(float designY);
    // A design offset (dX, dY) in window points, (dX W / 768, dY H / 1024), each rounded once:
    // whole-point steps stay exactly in proportion to the window.
    static engine::Vec2 offset(float designDx, float designDy);

    // Stretched size: X scale W / 768 times factor, Y scale H / 1024 times factor.
    static float stretchX(float factor = 1.f);
    static float stretchY(float factor = 1.f);
    // Uniform scale by the mean ratio times factor.
    static float meanScale(float factor = 1.f);
};
