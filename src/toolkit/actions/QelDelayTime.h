/*
 * Passes a wait in seconds to the engine's delay factory.
 */
#pragma once

#include "engine/actions/DelayTime.h"

// Wait.
class QelDelayTime {
public:
    static engine::DelayTime* applyDelayTime(float seconds) {
        return engine::DelayTime::create(seconds);
    }
};
