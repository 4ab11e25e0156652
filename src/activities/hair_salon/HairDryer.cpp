/*
 * Blows the hair in one of two ways. Over the head, fan gives strands angles by their side of the
 * touch point; elsewhere a row of kDirections turns the whole head to one angle, and with no
 * matching row the hair is left as it is. In both ways the start of a touch starts the blow
 * sequences, while a move sets depths and reports the smoke's angle.
 */
#include "activities/hair_salon/HairDryer.h"

#include "activities/hair_salon/FloatThresholds.h"
#include "activities/hair_salon/HairLayout.h"
#include "activities/hair_salon/HairModel.h"

#include <limits>

namespace hair_dryer {

namespace {

constexpr float kOpen = std::numeric_limits<float>::infinity();

struct Quadrant {
    float start;
    float end;
};
// Clockwise from the upper right.
constexpr std::array<Quadrant, 4> kQuadrants{
    {{0.f, 90.f}, {90.f, 180.f}, {180.f, 270.f}, {270.f, 360.f}}};

// 0 right and above, 1 right and below, 2 left and below, 3 left and above; -1 level.
int quadrantOf(engine::Vec2 root, engine::Vec2 p) {
    if (root.x == p.x || root.y == p.y) {
        return -1;
    }
    if (root.x > p.x) {
        return root.y > p.y ? 0 : 1;
    }
    return root.y < p.y ? 2 : 3;
}

void turnAll(HairModel& hair, float angle) {
    for (HairStrand& s : hair.strands()) {
        // All three are set together because a comb stroke turns by the difference from angle,
        // which must match the rotation to land on the stroke.
        s.rotation = angle;
        s.angle = angle;
        s.stroke_angle = angle;
    }
}

void startBlowing(HairModel& hair, int i) {
    hair.restartAnimation(i, StrandAnimation::Blow);
}

Blow fan(HairModel& hair, Phase phase, engine::Vec2 p) {
    Blow result;
    result.fanned = true;
    std::array<float, 4> running{};
    for (std::size_t q = 0; q < running.size(); ++q) {
        running[q] = kQuadrants[q].start;
    }
    bool placedBelow = false;
    for (int i = 0; i < HairModel::kCount; ++i) {
        HairStrand& s = hair[i];
        const int q = quadrantOf(s.root, p);
        if (q >= 0) {
            const auto qi = static_cast<std::size_t>(q);
            // In quadrant 0 nine strands get 0, 11.25 and so on up to 90. The running angle is
            // then 101.25, so the tenth keeps its rotation and puts the count back to 0 for the
            // eleventh.
            if (float_thresholds::atMost(running[qi], kQuadrants[qi].end)) {
                s.rotation = running[qi];
                running[qi] += kFanStep;
                // Taken after the step, so angle and stroke_angle lie one step ahead of rotation:
                // the first strand of quadrant 0 has rotation 0 and angle 11.25.
                s.angle = running[qi];
                s.stroke_angle = running[qi];
                if (phase == Phase::Moved) {
                    placedBelow = placedBelow || q == 1 || q == 2;
                    // Overwritten by each strand placed, so the last one decides; with none placed
                    // it stays empty.
                    result.smokeRotation = running[qi];
                }
            } else {
                running[qi] = kQuadrants[qi].start;
            }
        }
        if (phase == Phase::Began) {
            startBlowing(hair, i);
        }
    }
    // Hair fanned below the dryer goes behind, the back band behind the rest. The same
    // depths for every strand placed, so they are set once.
    if (placedBelow) {
        hair.setDepth(hair_layout::kBackBand.first, hair_layout::kBackBand.last, 4);
        hair.setDepth(hair_layout::kMiddleBand.first, hair_layout::kFrontBand.last, 5);
    }
    return result;
}

} // namespace

// Regions overlap and the first match wins, so the row order matters: when a touch begins, a
// marker at (700, 650) fits rows 8 and 12 and takes 202.5 degrees from row 8.
const std::array<Direction, 14> kDirections{{
    {384.f, 640.f, -kOpen, 384.f, 0.f, {{{0, 68, 4}, {69, 123, 5}}}, 2},
    {384.f, 640.f, 384.f, kOpen, 180.f, {{{0, 68, 6}}}, 1},
    {-kOpen, 512.f, 288.f, 480.f, 90.f, {{{0, 35, 6}, {33, 68, 4}}}, 2},
    {512.f, kOpen, 288.f, 480.f, 270.f, {{{0, 68, 4}, {69, 123, 5}, {35, 68, 6}}}, 3},
    {192.f, 384.f, -kOpen, 144.f, 22.5f, {{{0, 15, 6}, {80, 98, 6}}}, 2},
    {-kOpen, 192.f, 144.f, 240.f, 67.5f, {}, 0},
    {-kOpen, 192.f, 480.f, 624.f, 112.5f, {{{0, 35, 4}, {35, 68, 6}}}, 2},
    {192.f, 384.f, 624.f, kOpen, 157.5f, {{{0, 35, 4}, {35, 68, 6}}}, 2},
    {640.f, 832.f, 624.f, kOpen, 202.5f, {{{0, 35, 6}, {35, 68, 4}}}, 2},
    {640.f, 832.f, -kOpen, 144.f, 337.5f, {{{0, 68, 4}, {55, 69, 6}}}, 2},
    {-kOpen, 384.f, -kOpen, 288.f, 45.f, {{{0, 30, 6}, {68, 98, 6}}}, 2},
    {-kOpen, 384.f, 480.f, kOpen, 135.f, {}, 0},
    {640.f, kOpen, 480.f, kOpen, 225.f, {{{35, 68, 6}, {0, 35, 4}}}, 2},
    {640.f, kOpen, -kOpen, 288.f, 315.f, {{{50, 68, 6}, {0, 30, 4}}}, 2},
}};

int directionRow(engine::Vec2 marker, float shift) {
    for (std::size_t r = 0; r < kDirections.size(); ++r) {
        const Direction& d = kDirections[r];
        // Infinite bounds stay infinite after the shift. On a move the marker (700, 650) is too
        // low for row 8, which now needs y above 889, and lands in row 3, whose band is 553 to
        // 745.
        if (marker.x > d.xAbove && marker.x < d.xBelow && marker.y > d.yAbove + shift &&
            marker.y < d.yBelow + shift) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

Blow blow(HairModel& hair, Phase phase, bool overHead, engine::Vec2 p, engine::Vec2 markerDesign) {
    if (overHead) {
        return fan(hair, phase, p);
    }
    Blow result;
    result.row = directionRow(markerDesign, phase == Phase::Moved ? kMovedShift : 0.f);
    if (result.row < 0) {
        return result;
    }
    const Direction& d = kDirections[static_cast<std::size_t>(result.row)];
    turnAll(hair, d.angle);
    if (phase == Phase::Began) {
        for (int i = 0; i < HairModel::kCount; ++i) {
            startBlowing(hair, i);
        }
        return result;
    }
    // Ranges within a row may overlap and the later one wins: row 3 sends 0..68 to 4 and then
    // 35..68 to 6, so 0..34 stay at 4.
    for (int c = 0; c < d.changeCount; ++c) {
        const DepthChange& change = d.changes[static_cast<std::size_t>(c)];
        hair.setDepth(change.first, change.last, change.z);
    }
    result.smokeRotation = d.angle;
    return result;
}

} // namespace hair_dryer
