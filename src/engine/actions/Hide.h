#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible, at once (it keeps its bounding box).
class Hide : public ActionInstant {
public:
    // Autoreleased.
    static Hide* create();

    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
};

} // namespace engine
