#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace engine {

// Changes the target's colour tint from its colour when the action starts to `color`,
// channel by channel. Ends exactly on it.
class TintTo : public ActionInterval {
public:
    // Autoreleased.
    static TintTo* create(float duration, const Color3B& color);
    // Autoreleased. Channels 0..255.
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo(float duration, const Color3B& color);

private:
    Color3B m_end;
    Color3B m_start;
};

} // namespace engine
