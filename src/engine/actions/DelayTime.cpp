/*
 * Waits by letting ActionInterval::step() count the time while update() leaves the target alone;
 * reversed, it is a wait of equal length.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float seconds) {
    auto* action = new DelayTime(seconds);
    action->autorelease();
    return action;
}

DelayTime::DelayTime(float seconds) : ActionInterval(seconds) {}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

DelayTime* DelayTime::reverse() const {
    return create(getDuration());
}

void DelayTime::update(float /*t*/) {}

} // namespace engine
