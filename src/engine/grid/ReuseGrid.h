#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Lets the next `times` grid effects started on the target take its grid over with the
// corners where the last effect left them, instead of from rest, so effects in a
// sequence follow on from each other. Does nothing when the target has no grid.
class ReuseGrid : public ActionInstant {
public:
    // Autoreleased. A count below 1 does nothing.
    static ReuseGrid* create(int times);

    ReuseGrid* clone() const override;
    ReuseGrid* reverse() const override;
    void update(float t) override;

protected:
    explicit ReuseGrid(int times) : m_times(times) {}

private:
    int m_times;
};

} // namespace engine
