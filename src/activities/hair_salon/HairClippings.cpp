/*
 * Turns a freshly cut strand into the data of one falling clipping: picture by colour number and
 * curl, pull by the side of the head, size by the length left. A colour number outside the table
 * gives a null picture, and ClippingBatch::push drops such a clipping.
 */
#include "activities/hair_salon/HairClippings.h"

#include "activities/hair_salon/FloatThresholds.h"
#include "activities/hair_salon/HairColours.h"
#include "activities/hair_salon/HairStrand.h"

namespace hair_clippings {

namespace {

constexpr std::array<const char*, hair_colours::kCount> kStraight{
    "Hair_Color_Stright0.png", "Hair_Color_Stright1.png", "Hair_Color_Stright2.png",
    "Hair_Color_Stright3.png", "Hair_Color_Stright4.png", "Hair_Color_Stright5.png"};
constexpr std::array<const char*, hair_colours::kCount> kCurly{
    "Hair_Color_Curly0.png", "Hair_Color_Curly1.png", "Hair_Color_Curly2.png",
    "Hair_Color_Curly3.png", "Hair_Color_Curly4.png", "Hair_Color_Curly5.png"};

// Longer strands shed bigger bits.
float scaleFor(float length) {
    using float_thresholds::above;
    // The first match wins, so the tests must stay longest first: 1.2 gives 5.
    if (above(length, 1.5f)) {
        return 7.f;
    }
    if (above(length, 1.0f)) {
        return 5.f;
    }
    if (above(length, 0.5f)) {
        return 3.f;
    }
    if (above(length, 0.3f)) {
        return 2.f;
    }
    return 1.f;
}

} // namespace

const char* picture(int color_no, bool curly) {
    if (!hair_colours::isColour(color_no)) {
        return nullptr;
    }
    return (curly ? kCurly : kStraight)[static_cast<std::size_t>(color_no)];
}

HairClipping of(const HairStrand& strand, engine::Vec2 blade) {
    HairClipping c;
    c.picture = picture(strand.color_no, strand.curly);
    c.position = blade;
    const engine::Vec2 r = strand.root;
    // The side is judged in design points, so it does not depend on the window size; design x 300
    // with root (300, 700) pulls by (-300, -700).
    c.gravity = strand.designRoot.x < kLeftOfX ? engine::Vec2(-r.x, -r.y) : engine::Vec2(r.x, -r.y);
    c.scale = scaleFor(strand.scaleY);
    return c;
}

} // namespace hair_clippings
