#pragma once

#include "engine/actions/Hide.h"

// Hide the node at once.
class QelHide {
public:
    static engine::Hide* applyHide() { return engine::Hide::create(); }
};
