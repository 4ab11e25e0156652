/*
 * Moves an overlay's opacity one step per call and reports when the end is reached. No progress is
 * stored here: the node's own opacity is the only state.
 */
#include "activities/shell/Gradual.h"

#include "engine/nodes/Node.h"
#include "toolkit/QelImage.h"

namespace {

// One step down; a companion already gone stays at 0.
void fade(engine::Node* node) {
    QelImage::applyAlpha(node, static_cast<float>(node->getOpacity()) - Gradual::kStep);
}

} // namespace

// From 0, 49 calls reach 245 and the 50th jumps to 255 and returns Done, as does any call after
// it.
Gradual::Step Gradual::raise(engine::Node* overlay) {
    if (overlay->getOpacity() < kAlmostFull) {
        QelImage::applyAlpha(overlay, static_cast<float>(overlay->getOpacity() + kStep));
        return Step::Stepped;
    }
    QelImage::applyAlpha(overlay, 255);
    return Step::Done;
}

// Only the overlay's opacity decides when to finish; a companion that is still partly visible is
// cleared at that same moment.
Gradual::Step Gradual::lower(engine::Node* overlay, engine::Node* companion) {
    if (overlay->getOpacity() > kAlmostGone) {
        fade(overlay);
        if (companion) {
            fade(companion);
        }
        return Step::Stepped;
    }
    QelImage::applyAlpha(overlay, 0);
    if (companion) {
        QelImage::applyAlpha(companion, 0);
        QelImage::applyHidden(companion, true);
    }
    return Step::Done;
}
