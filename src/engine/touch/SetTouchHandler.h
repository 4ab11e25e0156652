#pragma once

#include <vector>

namespace engine {

class Touch;

// Receives every phase as the set of touches no swallowing handler took.
class SetTouchHandler {
public:
    virtual ~SetTouchHandler() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

} // namespace engine
