#pragma once

#include "engine/core/Geometry.h"

class HairModel;

// The curler, the straightener and the hair oil: tools that work the strands under the
// tip box (window points) at every move.
namespace strand_treatments {

// Every sequence stops; the strands under the tip restart their curl sequence and become
// curly. The last strand is never curled.
void curl(HairModel& hair, const engine::Rect& tip);

// The strands under the tip restart their straighten sequence and are no longer curly;
// every other strand stops its sequence.
void straighten(HairModel& hair, const engine::Rect& tip);

// Every strand under the tip grows one step (strand_length::grow). Returns whether the
// tip touched any strand, grown or not.
bool oil(HairModel& hair, const engine::Rect& tip);

} // namespace strand_treatments
