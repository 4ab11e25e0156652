#pragma once

#include "engine/actions/FadeIn.h"

// Fade to full opacity.
class QelFadeIn {
public:
    static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};
