#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

class HairModel;
struct ClippingBatch;
struct HairStrand;

// The scissors and the razor: both cut the strands under the tip to the length at which
// they are touched (strand_length::cut), and a strand actually cut sheds its clippings.
namespace hair_blades {

// The scissors leave strands this short (or shorter) alone.
inline constexpr float kScissorsAbove = 0.2f;
// The razor cuts strands at least this long ...
inline constexpr float kRazorAtLeast = 0.2f;
// ... and shaves off what is left below this: long piece hidden, stub shown.
inline constexpr float kShavedBelow = 0.15f;
inline constexpr std::uint8_t kStubOpacity = 200;

// Window points from the strand's root to `p`, truncated.
int distance(const HairStrand& strand, engine::Vec2 p);

// Touch moved to `p` with the tip box `tip` and the tip marker at `blade` (window
// points). Every strand under the tip longer than kScissorsAbove is cut; a cut strand
// still visible and longer than that sheds clippings at the blade into `out`.
void scissors(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, engine::Vec2 blade,
              ClippingBatch& out);

// As the scissors, for the visible strands under the tip at least kRazorAtLeast long;
// every cut sheds, and a strand left shorter than kShavedBelow is shaved.
void razor(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, engine::Vec2 blade,
           ClippingBatch& out);

} // namespace hair_blades
