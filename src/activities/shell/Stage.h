#pragma once

#include "base/Layout.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The layout rule of one scene's window, fixed when the scene is made, and the few ways
// an activity puts its pictures on it: a design point (X, Y) of the 768 by 1024 design
// screen lies at window point (X sx, Y sy) with sx = W / 768 and sy = H / 1024.
//
// Sprites made here belong to the parent they are added to; the Stage keeps nothing.
class Stage {
public:
    // Far off the screen, design points: where nodes wait that must leave for a while.
    static constexpr engine::Vec2 kParked{12000.f, 12000.f};
    static constexpr engine::Vec2 kOutOfSight{10000.f, 10000.f};

    Stage() = default;
    explicit Stage(engine::Size window);

    const engine::Size& window() const { return m_window; }
    float sx() const { return m_sx; }
    float sy() const { return m_sy; }
    float meanRatio() const { return (m_sx + m_sy) / 2.f; }
    // A window of exactly 320 by 480 points, where some tools keep other distances.
    bool smallWindow() const;

    // Design point or rectangle in window points.
    engine::Vec2 point(float x, float y) const { return {x * m_sx, y * m_sy}; }
    engine::Vec2 point(engine::Vec2 design) const { return point(design.x, design.y); }
    engine::Rect rect(const engine::Rect& design) const;

    // A sprite of `file` added to `parent` at design point `at` with z-order `z`, scaled
    // to (stretch.x sx, stretch.y sy).
    engine::Sprite* sprite(engine::Node* parent, const char* file, engine::Vec2 at, int z,
                           engine::Vec2 stretch = {1.f, 1.f}) const;
    // The same with the uniform scale meanRatio() times `factor`.
    engine::Sprite* meanSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z,
                               float factor = 1.f) const;

    // The node at design point `at` (the parking place unless said).
    void place(engine::Node* node, engine::Vec2 at) const;
    void park(engine::Node* node, engine::Vec2 at = kParked) const { place(node, at); }

private:
    engine::Size m_window{Layout::kDesignWidth, Layout::kDesignHeight};
    float m_sx = 1.f;
    float m_sy = 1.f;
};
