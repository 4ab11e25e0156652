#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target in: opacity 0 to 255 over the duration, whatever it was before.
class FadeIn : public ActionInterval {
public:
    // Autoreleased.
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    // The opposite fade.
    ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    explicit FadeIn(float duration);
};

} // namespace engine
