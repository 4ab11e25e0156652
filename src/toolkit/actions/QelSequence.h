#pragma once

#include "engine/actions/Sequence.h"
#include "toolkit/actions/QelActionList.h"

// Run actions one after another: QelSequence::applySequence(a, b, c, nullptr).
class QelSequence {
public:
    template <class... Rest>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, Rest... rest) {
        return engine::Sequence::create(QelActionList::collect(first, rest...));
    }
};
