/*
 * Turns design points and scales into window ones with a separate factor per axis, so a window of
 * another shape stretches the picture. Points, stretches and the mean scale go through factors(),
 * while offset() does its own arithmetic.
 */
#include "base/Layout.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"

engine::Vec2 Layout::factors(engine::Size window) {
    return {window.width / kDesignWidth, window.height / kDesignHeight};
}

engine::Vec2 Layout::landscapeFactors(engine::Size window) {
    return {window.width / kDesignHeight, window.height / kDesignWidth};
}

engine::Size Layout::winSize() {
    return engine::Engine::current().director().getWinSize();
}

float Layout::ratioX() {
    return factors(winSize()).x;
}
float Layout::ratioY() {
    return factors(winSize()).y;
}
float Layout::meanRatio() {
    return (ratioX() + ratioY()) / 2.f;
}

engine::Vec2 Layout::point(float px, float py) {
    return {x(px), y(py)};
}
float Layout::x(float designX) {
    return ratioX() * designX;
}
float Layout::y(float designY) {
    return ratioY() * designY;
}
engine::Vec2 Layout::offset(float designDx, float designDy) {
    const engine::Size win = winSize();
    // Multiplying before dividing keeps exact results exact: 96 points on a window 1000 wide is
    // 96000 / 768 = 125, whereas 1000 / 768 alone would already be rounded.
    return {designDx * win.width / kDesignWidth, designDy * win.height / kDesignHeight};
}

float Layout::stretchX(float factor) {
    return ratioX() * factor;
}
float Layout::stretchY(float factor) {
    return ratioY() * factor;
}
float Layout::meanScale(float factor) {
    return meanRatio() * factor;
}
