#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity (0 transparent .. 255 opaque) from its opacity when the
// action starts to `opacity`. Ends exactly on it.
class FadeTo : public ActionInterval {
public:
    // Autoreleased.
    static FadeTo* create(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity);

private:
    std::uint8_t m_end;
    std::uint8_t m_start = 255;
};

} // namespace engine
