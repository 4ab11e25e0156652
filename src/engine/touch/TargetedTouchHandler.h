#pragma once

namespace engine {

class Touch;

// Receives touches one at a time. A handler that returns true from onTouchBegan claims
// that touch and receives its later phases.
class TargetedTouchHandler {
public:
    virtual ~TargetedTouchHandler() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

} // namespace engine
