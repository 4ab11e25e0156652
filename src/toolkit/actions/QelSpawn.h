#pragma once

#include "engine/actions/Spawn.h"
#include "toolkit/actions/QelActionList.h"

// Run actions side by side: QelSpawn::applySpawn(a, b, nullptr).
class QelSpawn {
public:
    template <class... Rest>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, Rest... rest) {
        return engine::Spawn::create(QelActionList::collect(first, rest...));
    }
};
