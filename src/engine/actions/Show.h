#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible, at once.
class Show : public ActionInstant {
public:
    // Autoreleased.
    static Show* create();

    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
};

} // namespace engine
