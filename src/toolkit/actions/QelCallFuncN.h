#pragma once

#include "engine/actions/CallFuncN.h"

#include <functional>

// Call a function with the node that runs the action; or a member of a target.
class QelCallFuncN {
public:
    static engine::CallFuncN* applyCallFuncN(std::function<void(engine::Node*)> callback) {
        return engine::CallFuncN::create(std::move(callback));
    }
    template <class Target>
    static engine::CallFuncN* applyCallFuncN(Target* target,
                                             void (Target::*selector)(engine::Node*)) {
        return engine::CallFuncN::create(
            [target, selector](engine::Node* node) { (target->*selector)(node); });
    }
};
