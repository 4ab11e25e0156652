#pragma once

#include "engine/actions/CallFuncND.h"

#include <functional>

// Call a function with the node that runs the action and a data pointer the caller owns.
class QelCallFuncND {
public:
    static engine::CallFuncND* applyCallFuncND(std::function<void(engine::Node*, void*)> callback,
                                               void* data) {
        return engine::CallFuncND::create(std::move(callback), data);
    }
    template <class Target>
    static engine::CallFuncND*
    applyCallFuncND(Target* target, void (Target::*selector)(engine::Node*, void*), void* data) {
        return engine::CallFuncND::create(
            [target, selector](engine::Node* node, void* d) { (target->*selector)(node, d); },
            data);
    }
};
