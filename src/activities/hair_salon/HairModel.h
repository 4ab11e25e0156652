#pragma once

#include "activities/hair_salon/HairLayout.h"
#include "activities/hair_salon/HairStrand.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>

// The salon girl's hair as plain data: 124 strands (HairStrand) and the rules that every
// tool shares: their boxes, depth changes and picture sequences. No node is involved, so
// the tools' rules run and are tested on this alone; the scene mirrors it on its sprites.
//
// Spaces: roots, boxes and touch points are window points (the strand pieces' parent
// covers the window from (0, 0)); sx, sy are the window ratios W / 768 and H / 1024.
class HairModel {
public:
    static constexpr int kCount = hair_layout::kStrandCount;
    using Boxes = std::array<engine::Rect, kCount>;

    // Anchor of the long piece: near the bottom of its picture, at the root.
    static constexpr engine::Vec2 kLongAnchor{0.5f, 0.05f};
    static constexpr float kStartRotation = 180.f;
    static constexpr engine::Color3B kStartTint{48, 41, 0};
    static constexpr int kStartDepth = 5;

    // A fresh head of hair for a window of ratios (sx, sy), whose long pieces show a
    // picture of `picture` points.
    HairModel(float sx, float sy, engine::Size picture);

    // Straight, long, dark brown hair again: the state after building.
    void reset();

    float sx() const { return m_sx; }
    float sy() const { return m_sy; }
    HairStrand& operator[](int i) { return m_strands[static_cast<std::size_t>(i)]; }
    const HairStrand& operator[](int i) const { return m_strands[static_cast<std::size_t>(i)]; }
    std::array<HairStrand, kCount>& strands() { return m_strands; }
    const std::array<HairStrand, kCount>& strands() const { return m_strands; }

    // The long piece's bounding box, as its sprite would report it (hidden or not).
    engine::Rect longBox(int i) const;
    void longBoxes(Boxes& out) const;
    // The box of a stretched marker of `picture` points centred on `at`.
    engine::Rect markerBox(engine::Vec2 at, engine::Size picture) const;
    engine::Vec2 toDesign(engine::Vec2 window) const { return {window.x / m_sx, window.y / m_sy}; }

    // --- depth ----------------------------------------------------------------------
    void setLongDepth(int i, int z);
    void setStubDepth(int i, int z);
    // Long and stub piece of strands first..last, in index order.
    void setDepth(int first, int last, int z);
    // The stamp of the latest depth change; pieces set after a mirror have larger ones.
    std::uint32_t depthClock() const { return m_depthClock; }

    // --- picture sequences ----------------------------------------------------------
    // Gives the strands of the kind's set its sequence; a strand whose colour number lies
    // outside the colour table gets none.
    void buildAnimations(StrandAnimation kind);
    // Starts the strand's sequence of that kind from its first frame; false (and nothing
    // changes) when the strand has no such sequence.
    bool restartAnimation(int i, StrandAnimation kind);
    // Stops the running sequence, if any, on the frame it shows.
    void stopAnimation(int i);
    void stopAnimations(int first, int last);

private:
    float m_sx;
    float m_sy;
    engine::Size m_picture;
    std::uint32_t m_depthClock = 0;
    std::array<HairStrand, kCount> m_strands;
};
