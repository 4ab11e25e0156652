#pragma once

#include "activities/hair_salon/HairStrand.h"

#include <array>

// The three picture sequences of a strand. The frames are grey; the strand's tint colours
// whichever frame shows, and a stopped sequence leaves the strand on its current frame
// (that is how a strand keeps its curled or straightened look).
struct StrandAnimationSet {
    StrandAnimation kind;
    std::array<const char*, 4> frames; // the first frameCount are used, in order
    int frameCount;
    int firstStrand; // strands that get the sequence
    int lastStrand;
};

namespace strand_animations {

inline constexpr float kFrameSeconds = 0.03f; // every frame of every sequence

inline constexpr StrandAnimationSet kBlow{
    StrandAnimation::Blow,
    {"hair_blow_animation_Gray_1.png", "hair_blow_animation_Gray_2.png",
     "hair_blow_animation_Gray_3.png", "hair_blow_animation_Gray_4.png"},
    4,
    0,
    123};
inline constexpr StrandAnimationSet kStraighten{
    StrandAnimation::Straighten,
    {"hair_stright_Gray_1.png", "hair_stright_Gray_2.png", "hair_stright_Gray_3.png", nullptr},
    3,
    0,
    123};
// The last strand is never curled.
inline constexpr StrandAnimationSet kCurl{
    StrandAnimation::Curl,
    {"hair_curly_Gray_1.png", "hair_curly_Gray_2.png", "hair_curly_Gray_3.png", nullptr},
    3,
    0,
    122};

// The set of a kind; null for StrandAnimation::None.
constexpr const StrandAnimationSet* find(StrandAnimation kind) {
    switch (kind) {
    case StrandAnimation::Blow:
        return &kBlow;
    case StrandAnimation::Straighten:
        return &kStraighten;
    case StrandAnimation::Curl:
        return &kCurl;
    case StrandAnimation::None:
        break;
    }
    return nullptr;
}

} // namespace strand_animations
