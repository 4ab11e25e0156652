#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration; in a sequence it spaces the other actions.
class DelayTime : public ActionInterval {
public:
    // Autoreleased. `seconds` >= 0.
    static DelayTime* create(float seconds);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;

protected:
    explicit DelayTime(float seconds);
};

} // namespace engine
