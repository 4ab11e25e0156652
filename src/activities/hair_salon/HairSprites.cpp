/*
 * Keeps two sprites per strand in step with the hair model, a stub and a long piece that share the
 * strand's index. The build functions create them and also take over the model's depth clock and
 * animation stamps, so that mirror() later acts only on what has changed since. Plain properties
 * are copied to the sprites on every mirror() call, while sequences and depths are compared by
 * stamp first, because restarting an action or reordering a child has an effect even when the
 * value is the same. buildAnimations() fills the table of actions from which mirror() starts a
 * strand's running sequence.
 */
#include "activities/hair_salon/HairSprites.h"

#include "activities/hair_salon/StrandAnimations.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h" // the frames of an Animation
#include "toolkit/QelImage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::size_t sequenceSlot(StrandAnimation kind) {
    // The table has no slot for None: Blow (1) maps to 0 and Curl (3) to 2. None would wrap round
    // to a huge index, so both callers return before they get here with it.
    return static_cast<std::size_t>(kind) - 1;
}

} // namespace

void HairSprites::buildStubs(engine::Node* layer, const HairModel& hair) {
    m_layer = layer;
    for (int i = 0; i < kCount; ++i) {
        const HairStrand& s = hair[i];
        engine::Sprite* stub = QelImage::imageAdd(layer, kStubPicture, s.root.x, s.root.y);
        QelImage::applyScale(stub, hair.sy());
        layer->reorderChild(stub, s.stubDepth.z);
        m_stub[static_cast<std::size_t>(i)] = stub;
    }
    // Hiding waits until the whole row exists; mirror() shows a stub again once the model sets
    // stubVisible.
    for (engine::Sprite* stub : m_stub) {
        QelImage::applyHidden(stub, true);
    }
}

void HairSprites::buildLongPieces(engine::Node* layer, const HairModel& hair) {
    m_layer = layer;
    for (int i = 0; i < kCount; ++i) {
        const HairStrand& s = hair[i];
        engine::Sprite* piece = QelImage::imageAdd(layer, kLongPicture, s.root.x, s.root.y);
        QelImage::applyAnchorPoint(piece, HairModel::kLongAnchor.x, HairModel::kLongAnchor.y);
        QelImage::applyRotation(piece, 0.f);
        QelImage::applyScale(piece, hair.sy());
        layer->reorderChild(piece, s.longDepth.z);
        m_long[static_cast<std::size_t>(i)] = piece;
    }
    // The building order is the model's: nothing left to replay.
    m_depthClock = hair.depthClock();
    // Taken over before mirror() runs, so that it finds every sequence already in step and leaves
    // the new pieces on their first picture.
    for (int i = 0; i < kCount; ++i) {
        m_sequenceStamp[static_cast<std::size_t>(i)] = hair[i].animationStamp;
    }
    mirror(hair);
}

engine::Size HairSprites::longPicture() const {
    return m_long[0] ? m_long[0]->getContentSize() : engine::Size{};
}

void HairSprites::readPictures(HairModel& hair) const {
    for (int i = 0; i < kCount; ++i) {
        // A strand without a piece keeps the picture size the model already has.
        if (const engine::Sprite* piece = m_long[static_cast<std::size_t>(i)]) {
            hair[i].picture = piece->getContentSize();
        }
    }
}

void HairSprites::buildAnimations(const HairModel& hair, StrandAnimation kind) {
    const StrandAnimationSet* set = strand_animations::find(kind);
    if (!set) {
        return;
    }
    // The frames are shared; each strand needs its own action to run them.
    const std::vector<std::string> files(set->frames.begin(),
                                         set->frames.begin() + set->frameCount);
    // The file list stops at frameCount because Straighten and Curl fill only three of the four
    // entries; the last is null, and a std::string must not be built from a null pointer.
    engine::Animation* frames = engine::Animation::create(files, strand_animations::kFrameSeconds);
    for (int i = 0; i < kCount; ++i) {
        engine::RefPtr<engine::Action>& slot =
            m_sequences[static_cast<std::size_t>(i)][sequenceSlot(kind)];
        // Reads the bits the model has set, so the model must build the kind before the sprites
        // do.
        if (hair[i].hasAnimation(kind)) {
            slot = engine::RepeatForever::create(engine::Animate::create(frames));
        } else {
            slot = nullptr;
        }
    }
}

void HairSprites::mirror(const HairModel& hair) {
    for (int i = 0; i < kCount; ++i) {
        const HairStrand& s = hair[i];
        engine::Sprite* piece = m_long[static_cast<std::size_t>(i)];
        engine::Sprite* stub = m_stub[static_cast<std::size_t>(i)];
        // Both pieces are needed: between the two builds this skips every strand instead of
        // following a null pointer.
        if (!piece || !stub) {
            continue;
        }
        piece->setRotation(s.rotation);
        piece->setScaleX(s.scaleX);
        piece->setScaleY(s.scaleY);
        piece->setVisible(s.longVisible);
        piece->setColor(s.tint);
        stub->setVisible(s.stubVisible);
        stub->setOpacity(s.stubOpacity);
        stub->setColor(s.tint);
        mirrorSequence(hair, i);
    }
    // Depths come after the loop because their order runs across all strands and cannot be settled
    // one strand at a time.
    mirrorDepths(hair);
}

void HairSprites::mirrorSequence(const HairModel& hair, int i) {
    const HairStrand& s = hair[i];
    std::uint32_t& seen = m_sequenceStamp[static_cast<std::size_t>(i)];
    // Only a difference counts, not its size: if the model restarts a sequence three times between
    // two calls, the sprite restarts once, with the latest kind.
    if (seen == s.animationStamp) {
        return;
    }
    seen = s.animationStamp;
    engine::Sprite* piece = m_long[static_cast<std::size_t>(i)];
    // The long piece runs nothing but its sequence; stopping leaves the frame it shows.
    piece->stopAllActions();
    if (s.running == StrandAnimation::None) {
        return;
    }
    // A kind that was never built for this strand has an empty slot, and the piece then simply
    // stays on its current frame.
    if (engine::Action* sequence =
            m_sequences[static_cast<std::size_t>(i)][sequenceSlot(s.running)].get()) {
        piece->runAction(sequence);
    }
}

void HairSprites::mirrorDepths(const HairModel& hair) {
    if (!m_layer || hair.depthClock() == m_depthClock) {
        return;
    }
    // Only the last change of each piece matters: replayed in stamp order, the pieces
    // end in the drawing order the whole series of changes would give.
    std::size_t n = 0;
    // With the clock at 7, a long piece stamped 9 and a stub stamped 8 are both collected, and a
    // piece stamped 7 is left alone. Each strand adds at most two entries, which is why m_reorders
    // holds 2 * kCount.
    for (int i = 0; i < kCount; ++i) {
        const HairStrand& s = hair[i];
        if (s.longDepth.stamp > m_depthClock) {
            m_reorders[n++] = {s.longDepth.stamp, m_long[static_cast<std::size_t>(i)],
                               s.longDepth.z};
        }
        if (s.stubDepth.stamp > m_depthClock) {
            m_reorders[n++] = {s.stubDepth.stamp, m_stub[static_cast<std::size_t>(i)],
                               s.stubDepth.z};
        }
    }
    // Entries were collected by strand number, so they need sorting; in the example the stub (8)
    // is reordered before the long piece (9).
    std::sort(m_reorders.begin(), m_reorders.begin() + static_cast<std::ptrdiff_t>(n),
              [](const Reorder& a, const Reorder& b) { return a.stamp < b.stamp; });
    for (std::size_t k = 0; k < n; ++k) {
        if (m_reorders[k].piece) {
            m_layer->reorderChild(m_reorders[k].piece, m_reorders[k].z);
        }
    }
    // Moved on only after the replay, since the old value decides which stamps are new.
    m_depthClock = hair.depthClock();
}
