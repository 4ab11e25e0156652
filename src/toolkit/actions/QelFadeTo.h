#pragma once

#include "engine/actions/FadeTo.h"

// Fade to the given opacity (0..255).
class QelFadeTo {
public:
    static engine::FadeTo* applyFadeTo(float duration, std::uint8_t opacity) {
        return engine::FadeTo::create(duration, opacity);
    }
};
