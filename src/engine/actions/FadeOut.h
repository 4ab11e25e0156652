#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target out: opacity 255 to 0 over the duration, whatever it was before.
class FadeOut : public ActionInterval {
public:
    // Autoreleased.
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    // The opposite fade.
    ActionInterval* reverse() const override;
    void update(float t) override;

protected:
    explicit FadeOut(float duration);
};

} // namespace engine
