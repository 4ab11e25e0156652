#pragma once

#include "activities/hair_salon/HairModel.h"
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The sprites that show the hair model: for each strand a stub piece ("hair-dot.png") and
// a long piece ("hair_stright_Gray_1.png"), children of the strand layer. The model holds
// the state; mirror() brings the sprites in line with it after every change, replaying
// depth changes in the order the model made them and starting or stopping the strands'
// picture sequences.
//
// The sprites are owned by the strand layer; this keeps non-owning pointers, and the
// sequence actions it made, until the next build of their kind.
class HairSprites {
public:
    static constexpr int kCount = HairModel::kCount;
    static constexpr const char* kStubPicture = "hair-dot.png";
    static constexpr const char* kLongPicture = "hair_stright_Gray_1.png";

    // The stub pieces, hidden, at their roots on `layer` (built before the long pieces so
    // that at one depth they lie behind them).
    void buildStubs(engine::Node* layer, const HairModel& hair);
    // The long pieces, then every sprite set as the model stands.
    void buildLongPieces(engine::Node* layer, const HairModel& hair);

    // The long pieces' picture size as loaded; 0 by 0 when the picture is missing.
    engine::Size longPicture() const;
    // The long pieces' current picture sizes into the model: a sequence may show frames of
    // another size, and the boxes follow what is shown.
    void readPictures(HairModel& hair) const;

    // New sequences of the kind for the strands the model gave it; the earlier ones of the
    // kind are let go (one running keeps running until the model stops it).
    void buildAnimations(const HairModel& hair, StrandAnimation kind);

    // Every sprite as the model says: turn, length, visibility, opacity, tint, depth and
    // running sequence.
    void mirror(const HairModel& hair);

    engine::Sprite* longPiece(int i) const { return at(m_long, i); }
    engine::Sprite* stubPiece(int i) const { return at(m_stub, i); }

private:
    static engine::Sprite* at(const std::array<engine::Sprite*, kCount>& pieces, int i) {
        return i >= 0 && i < kCount ? pieces[static_cast<std::size_t>(i)] : nullptr;
    }
    void mirrorDepths(const HairModel& hair);
    void mirrorSequence(const HairModel& hair, int i);

    engine::Node* m_layer = nullptr;
    std::array<engine::Sprite*, kCount> m_stub{};
    std::array<engine::Sprite*, kCount> m_long{};

    // Per strand, one sequence action per kind (Blow, Straighten, Curl), made to repeat.
    std::array<std::array<engine::RefPtr<engine::Action>, 3>, kCount> m_sequences;
    std::array<std::uint32_t, kCount> m_sequenceStamp{};

    // The depth changes mirrored so far, and room to sort the ones that follow.
    std::uint32_t m_depthClock = 0;
    struct Reorder {
        std::uint32_t stamp;
        engine::Sprite* piece;
        int z;
    };
    std::array<Reorder, 2 * kCount> m_reorders{};
};
