#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>

class HairModel;

// The dryer: over the head it fans the hair out around the dryer; elsewhere it blows the
// whole head one way, chosen by where the dryer is.
namespace hair_dryer {

enum class Phase { Began, Moved };

// The direction regions lie this much higher (design points) once the dryer moves.
inline constexpr float kMovedShift = 265.f;
inline constexpr float kFanStep = 11.25f; // degrees between fanned strands

// Strands first..last (long and stub pieces) go to depth z.
struct DepthChange {
    int first;
    int last;
    int z;
};

// One row of the direction table: a region of the dryer's position (design points,
// every bound strict, the y bounds before the shift; infinite where the region is open),
// the angle every strand takes, and the depth changes made while the dryer moves.
struct Direction {
    float xAbove;
    float xBelow;
    float yAbove;
    float yBelow;
    float angle;
    std::array<DepthChange, 3> changes;
    int changeCount;
};

extern const std::array<Direction, 14> kDirections;

// The first row whose region holds `marker` with the y bounds raised by `shift`; -1 for
// none (a marker exactly on a bound falls through to a later row).
int directionRow(engine::Vec2 marker, float shift);

// What one blow did.
struct Blow {
    bool fanned = false;
    int row = -1;                       // the direction row applied, -1 for none
    std::optional<float> smokeRotation; // where the smoke turns (moves only)
};

// One blow at touch point `p` (window points) with the dryer's marker at `markerDesign`
// (design points); `overHead`: the marker's box meets the head zone's.
// Fanned: strands right of and above p turn through 0..90, right and below 90..180, left
// and below 180..270, left and above 270..360, nine a quadrant 11.25 degrees apart (the
// tenth of a quadrant rests and the count starts over); roots exactly level with or
// above/below p stay. Otherwise every strand takes the angle of the marker's direction
// row. At touch began every strand starts its blow sequence; a move re-depths strands
// instead: once for a fan that placed strands below p, the row's changes for a direction.
Blow blow(HairModel& hair, Phase phase, bool overHead, engine::Vec2 p, engine::Vec2 markerDesign);

} // namespace hair_dryer
