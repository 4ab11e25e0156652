#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// A picture nobody sees that follows the finger (or a tool's tip) so that its box can be
// tested against others: hidden, or drawn below the background. The parent owns the
// sprite; the marker keeps a non-owning pointer and the window point where it waits.
class FingerMarker {
public:
    struct Look {
        int z = 0;
        engine::Vec2 scale{1.f, 1.f}; // per axis
        bool hidden = true;
    };

    FingerMarker() = default;
    // Made on `parent` from `file`, waiting at `parkedAt` (window points).
    FingerMarker(engine::Node* parent, const char* file, engine::Vec2 parkedAt, Look look);

    engine::Sprite* sprite() const { return m_sprite; }
    explicit operator bool() const { return m_sprite != nullptr; }

    void moveTo(const engine::Vec2& p) const;
    // Back to where it waits.
    void park() const;
    // Its box meets the other node's.
    bool meets(const engine::Node* other) const;

private:
    engine::Sprite* m_sprite = nullptr;
    engine::Vec2 m_parkedAt;
};
