#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Takes the target's grid away at once, so the node is drawn plainly again (and an effect
// still running on it moves a grid nobody draws).
class StopGrid : public ActionInstant {
public:
    // Autoreleased.
    static StopGrid* create();

    StopGrid* clone() const override;
    StopGrid* reverse() const override;
    void update(float t) override;

protected:
    StopGrid() = default;
};

} // namespace engine
