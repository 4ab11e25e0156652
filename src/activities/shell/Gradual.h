#pragma once

namespace engine {
class Node;
} // namespace engine

// The gradual effects of the activities (spreading cream, washing, wiping): an overlay's
// opacity changes by 5 per touch move, up to 245 and then 255 when applying, down while
// above 10 and then to 0 when removing.
class Gradual {
public:
    static constexpr int kStep = 5;
    static constexpr int kAlmostFull = 245;
    static constexpr int kAlmostGone = 10;

    // Stepped: the opacity moved by 5; Done: the overlay has just been made full (raise)
    // or cleared (lower).
    enum class Step { Stepped, Done };

    // One applying move.
    static Step raise(engine::Node* overlay);
    // One removing move. While the overlay is above 10 it and its companion (what the
    // removal takes away with it, may be null) lose 5 each, never below 0; otherwise both
    // become fully transparent and the companion is hidden.
    static Step lower(engine::Node* overlay, engine::Node* companion = nullptr);
};
