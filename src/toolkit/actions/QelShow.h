#pragma once

#include "engine/actions/Show.h"

// Show the node at once.
class QelShow {
public:
    static engine::Show* applyShow() { return engine::Show::create(); }
};
