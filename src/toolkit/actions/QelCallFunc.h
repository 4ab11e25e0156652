#pragma once

#include "engine/actions/CallFunc.h"

#include <functional>

// Call a function once, as an instant action; or a member of a target.
class QelCallFunc {
public:
    static engine::CallFunc* applyCallFunc(std::function<void()> callback) {
        return engine::CallFunc::create(std::move(callback));
    }
    template <class Target>
    static engine::CallFunc* applyCallFunc(Target* target, void (Target::*selector)()) {
        return engine::CallFunc::create([target, selector] { (target->*selector)(); });
    }
};
