#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>
#include <optional>

namespace engine {

// Changes the target's opacity (0 transparent .. 255 opaque) to `opacity`, from a given
// opacity or, unless one is given, from its opacity when the action starts. Ends exactly
// on it.
class FadeTo : public ActionInterval {
public:
    // Autoreleased.
    static FadeTo* create(float duration, std::uint8_t opacity);
    static FadeTo* create(float duration, std::uint8_t from, std::uint8_t to);

    FadeTo* clone() const override;
    // With a given start, the opposite fade; from the target's own opacity, none (null).
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::optional<std::uint8_t> from, std::uint8_t to);

private:
    std::optional<std::uint8_t> m_from;
    std::uint8_t m_end;
    std::uint8_t m_start = 255;
};

// Fades in (0 to 255) and out (255 to 0) over the duration, whatever the opacity was.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255, 0); }
};

} // namespace engine
