/*
 * Applies a tool to the strands whose long box meets the tip box, changing only the model. Curling
 * and straightening share treat(), which needs the sequence set and the curly flag; oil() leaves
 * sequences alone and changes lengths.
 */
#include "activities/hair_salon/StrandTreatments.h"

#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/StrandAnimations.h"
#include "activities/hair_salon/StrandLength.h"

namespace strand_treatments {

namespace {

// Strands of the set under the tip restart it and take `curly`; the others stop.
void treat(HairModel& hair, const engine::Rect& tip, const StrandAnimationSet& set, bool curly) {
    for (int k = set.firstStrand; k <= set.lastStrand; ++k) {
        if (hair.longBox(k).intersectsRect(tip)) {
            hair.restartAnimation(k, set.kind);
            hair[k].curly = curly;
        } else {
            hair.stopAnimation(k);
        }
    }
}

} // namespace

void curl(HairModel& hair, const engine::Rect& tip) {
    // treat() covers only the curl set, 0 to 122, so without this strand 123 would go on running
    // an earlier sequence.
    hair.stopAnimations(0, HairModel::kCount - 1);
    treat(hair, tip, strand_animations::kCurl, true);
}

void straighten(HairModel& hair, const engine::Rect& tip) {
    treat(hair, tip, strand_animations::kStraighten, false);
}

bool oil(HairModel& hair, const engine::Rect& tip) {
    bool touched = false;
    for (int k = 0; k < HairModel::kCount; ++k) {
        if (hair.longBox(k).intersectsRect(tip)) {
            touched = true;
            // The result is ignored on purpose: a strand already at its limit still counts as
            // touched.
            strand_length::grow(hair[k], hair.sy());
        }
    }
    return touched;
}

} // namespace strand_treatments
