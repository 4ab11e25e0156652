/*
 * Holds the state of the hair and the rules for changing it. reset builds the strands from the
 * layout table and the window ratios; tools then change them in place, and longBox works from the
 * current values at each call, so no box can go stale. Depth changes draw their stamps from one
 * shared clock, which orders pieces of equal depth.
 */
#include "activities/hair_salon/HairModel.h"

#include "activities/hair_salon/HairColours.h"
#include "activities/hair_salon/StrandAnimations.h"

HairModel::HairModel(float sx, float sy, engine::Size picture)
    : m_sx(sx), m_sy(sy), m_picture(picture) {
    reset();
}

void HairModel::reset() {
    // Restarting the clock gives the same stamps after every reset: 1 to 124 for the stubs, 125 to
    // 248 for the long pieces.
    m_depthClock = 0;
    for (int i = 0; i < kCount; ++i) {
        HairStrand& s = (*this)[i];
        s = HairStrand{};
        s.designRoot = hair_layout::kRoots[static_cast<std::size_t>(i)];
        s.root = {s.designRoot.x * m_sx, s.designRoot.y * m_sy};
        s.picture = m_picture;
        // Both scales use the height ratio, so a full-length strand keeps its picture's
        // proportions. At sy 1, strand 67 gets scaleY 1 and strand 68 gets 0.8.
        s.scaleX = m_sy;
        s.scaleY = i >= hair_layout::kFirstShortStrand ? hair_layout::kShortStart * m_sy : m_sy;
        s.rotation = kStartRotation;
        s.angle = s.rotation;
        s.stroke_angle = s.rotation;
        s.color_no = hair_colours::kStartColour;
        s.tint = kStartTint;
    }
    // The stubs are built before the long pieces, so at one depth they lie behind them.
    for (HairStrand& s : m_strands) {
        s.stubDepth = {kStartDepth, ++m_depthClock};
    }
    for (HairStrand& s : m_strands) {
        s.longDepth = {kStartDepth, ++m_depthClock};
    }
}

engine::Rect HairModel::longBox(int i) const {
    const HairStrand& s = (*this)[i];
    using engine::AffineTransform;
    const engine::Vec2 anchor{kLongAnchor.x * s.picture.width, kLongAnchor.y * s.picture.height};
    // Applied from the last factor up: anchor to the origin, scale, turn, move to the root. In
    // another order the picture would not turn about its root. A 20 by 200 picture at scale 1,
    // root (100, 500) and rotation 180 has its anchor at (10, 10) and hangs down: x 90 to 110, y
    // 310 to 510.
    const AffineTransform t = AffineTransform::translation(s.root.x, s.root.y) *
                              AffineTransform::rotation(-engine::degreesToRadians(s.rotation)) *
                              AffineTransform::scaling(s.scaleX, s.scaleY) *
                              AffineTransform::translation(-anchor.x, -anchor.y);
    return t.apply(engine::Rect(0.f, 0.f, s.picture.width, s.picture.height));
}

void HairModel::longBoxes(Boxes& out) const {
    for (int i = 0; i < kCount; ++i) {
        out[static_cast<std::size_t>(i)] = longBox(i);
    }
}

engine::Rect HairModel::markerBox(engine::Vec2 at, engine::Size picture) const {
    const float w = picture.width * m_sx;
    const float h = picture.height * m_sy;
    return {at.x - w / 2.f, at.y - h / 2.f, w, h};
}

void HairModel::setLongDepth(int i, int z) {
    (*this)[i].longDepth = {z, ++m_depthClock};
}

void HairModel::setStubDepth(int i, int z) {
    (*this)[i].stubDepth = {z, ++m_depthClock};
}

void HairModel::setDepth(int first, int last, int z) {
    for (int i = first; i <= last; ++i) {
        // The stub is stamped after its long piece, and each strand after the one before it.
        setLongDepth(i, z);
        setStubDepth(i, z);
    }
}

void HairModel::buildAnimations(StrandAnimation kind) {
    const StrandAnimationSet* set = strand_animations::find(kind);
    if (!set) {
        return;
    }
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    for (int i = set->firstStrand; i <= set->lastStrand; ++i) {
        HairStrand& s = (*this)[i];
        // The bit is cleared as well as set, so a strand whose colour number has left the table
        // loses a sequence built earlier; the bits of other kinds stay.
        if (hair_colours::isColour(s.color_no)) {
            s.builtAnimations |= bit;
        } else {
            s.builtAnimations &= static_cast<std::uint8_t>(~bit);
        }
    }
}

bool HairModel::restartAnimation(int i, StrandAnimation kind) {
    HairStrand& s = (*this)[i];
    if (kind == StrandAnimation::None || !s.hasAnimation(kind)) {
        return false;
    }
    s.running = kind;
    // Restarting the kind already running leaves running unchanged, so the stamp alone shows the
    // new start.
    ++s.animationStamp;
    return true;
}

void HairModel::stopAnimation(int i) {
    HairStrand& s = (*this)[i];
    // An idle strand keeps its stamp, so a second stop does not count as a change.
    if (s.running != StrandAnimation::None) {
        s.running = StrandAnimation::None;
        ++s.animationStamp;
    }
}

void HairModel::stopAnimations(int first, int last) {
    for (int i = first; i <= last; ++i) {
        stopAnimation(i);
    }
}
