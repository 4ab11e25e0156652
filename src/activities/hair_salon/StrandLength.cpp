/*
 * Works out strand lengths in the absolute scale of the long piece. cut() looks the distance up in
 * a table and only returns a length, leaving it to the caller to store, while grow() changes the
 * strand itself.
 */
#include "activities/hair_salon/StrandLength.h"

#include "activities/hair_salon/FloatThresholds.h"
#include "activities/hair_salon/HairStrand.h"

#include <array>
#include <limits>

namespace strand_length {

namespace {

struct CutBand {
    int first;
    int last;
    float minLength; // the strand is cut only when at least this long
    float length;    // what the cut leaves
};

constexpr std::array<CutBand, 16> kBands{{
    {1, 29, 0.2f, 0.1f},
    {31, 59, 0.3f, 0.2f},
    {61, 89, 0.4f, 0.3f},
    {91, 119, 0.5f, 0.4f},
    {121, 149, 0.6f, 0.5f},
    {151, 179, 0.7f, 0.6f},
    {181, 209, 0.8f, 0.7f},
    {211, 239, 0.9f, 0.8f},
    {241, 269, 1.0f, 0.9f},
    {271, 299, 1.1f, 1.0f},
    {301, 329, 1.2f, 1.1f},
    {331, 359, 1.3f, 1.2f},
    {361, 389, 1.4f, 1.3f},
    {391, 409, 1.5f, 1.4f},
    {411, 429, 1.6f, 1.4f},
    {431, std::numeric_limits<int>::max(), 1.7f, 1.4f},
}};

} // namespace

float cut(int r, float length) {
    for (const CutBand& band : kBands) {
        if (r >= band.first && r <= band.last) {
            return float_thresholds::atLeast(length, band.minLength) ? band.length : length;
        }
    }
    return length;
}

bool grow(HairStrand& strand, float sy) {
    // The limit scales with sy but the step does not, so the last step may pass it: with sy = 1,
    // 1.45 grows to 1.55 and then stops.
    if (!float_thresholds::below(strand.scaleY, kGrowthLimit * sy)) {
        return false;
    }
    strand.longVisible = true;
    strand.stubVisible = false;
    strand.scaleY += kGrowthStep;
    return true;
}

} // namespace strand_length
