#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine {

class Animation;

// Plays a frame animation on a sprite: each frame sets the sprite's texture and displayed
// rect (the whole image) for one delay; the last frame stays when the action ends. Lasts
// frames times delay. Does nothing on a target that is not a sprite, or with no frames.
// Holds a reference to the animation.
class Animate : public ActionInterval {
public:
    // Autoreleased; null when `animation` is null.
    static Animate* create(Animation* animation);

    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

    Animation* getAnimation() const { return m_animation.get(); }

protected:
    explicit Animate(Animation* animation);

private:
    RefPtr<Animation> m_animation;
    // Frame shown last, so a frame is set once, not every step; -1 before the first.
    int m_shown = -1;
};

} // namespace engine
