#pragma once

#include "engine/core/Geometry.h"

class HairModel;

// The comb: it picks strands up when the touch begins and lays them along the stroke as
// the finger moves.
namespace hair_comb {

// Depth of a back-band strand's long piece that makes a pick scan bring strands forward.
inline constexpr int kBehindDepth = 4;
// The pick counter runs 0..3 across touches; past 3 a scan ends and it starts over.
inline constexpr int kMaxPicks = 3;

// Touch began at `p` with the comb's tip box `tip` (window points). One scan per strand of
// the back band, from its last down to 0, over every strand: those under the tip are
// picked (`combed`) and those elsewhere dropped; each pick raises the counter and moves
// the long pieces holding `p` forward (in a scan for a back-band strand lying behind) or
// back. A scan ends at the pick that takes the counter past 3.
void pick(HairModel& hair, const engine::Rect& tip, engine::Vec2 p, int& pickCounter);

// The stroke angle from `began` to `p`: degrees, 0 up, 90 right, clockwise.
float strokeAngle(engine::Vec2 began, engine::Vec2 p);

// Touch moved to `p`: every combed strand turns to point along the stroke from `began`.
void stroke(HairModel& hair, engine::Vec2 began, engine::Vec2 p);

} // namespace hair_comb
