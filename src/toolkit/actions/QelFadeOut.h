/*
 * Passes a duration to the engine's fade-out factory unchanged.
 */
#pragma once

#include "engine/actions/FadeOut.h"

// Fade to transparent.
class QelFadeOut {
public:
    static engine::FadeOut* applyFadeOut(float duration) {
        return engine::FadeOut::create(duration);
    }
};
