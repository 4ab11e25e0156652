#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

// The picture sequences a strand can run; None = standing on the frame it shows.
enum class StrandAnimation : std::uint8_t { None, Blow, Straighten, Curl };

// The drawing depth of one piece among the strand pieces, and when it was last set.
// A piece whose depth is set moves behind every sibling of that depth set before it,
// even when the value stays the same; `stamp` keeps that order for whoever draws.
struct PieceDepth {
    int z = 5;
    std::uint32_t stamp = 0;
};

// One strand of the salon girl's hair, as plain data: a long piece hanging from its root
// and a stub dot at the root shown when the strand is shaved off. Both pieces stand on
// the root. Angles are degrees, clockwise, 0 pointing up (180 hangs straight down).
struct HairStrand {
    engine::Vec2 designRoot; // design points
    engine::Vec2 root;       // window points
    // The long piece's picture size, points before scaling; its box follows it.
    engine::Size picture;

    // The long piece. Its scale Y is the strand's length; lengths of the cut rule and the
    // oil are absolute, while a fresh strand starts at H / 1024 (or 0.8 of it).
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 180.f;
    bool longVisible = true;
    PieceDepth longDepth;

    // The stub piece: hidden until the strand is shaved.
    bool stubVisible = false;
    std::uint8_t stubOpacity = 255;
    PieceDepth stubDepth;

    float angle = 180.f;        // the rotation recorded for the strand
    float stroke_angle = 180.f; // the last stroke angle given to it
    int color_no = 1;           // index into the colour table
    engine::Color3B tint{48, 41, 0};
    bool combed = false; // picked up by the comb in the current touch
    bool curly = false;  // last treated by the curler (true) or the straightener

    // Which picture sequences the strand has (built for its tool), one bit per
    // StrandAnimation, and the one running.
    std::uint8_t builtAnimations = 0;
    StrandAnimation running = StrandAnimation::None;
    // Bumps whenever the running sequence starts, restarts or stops.
    std::uint32_t animationStamp = 0;

    bool hasAnimation(StrandAnimation a) const {
        return (builtAnimations & (1u << static_cast<unsigned>(a))) != 0;
    }
};
