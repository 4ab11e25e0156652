/*
 * Turns the target's visibility off in a single update, with Show as the reverse.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/nodes/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

// Progress is ignored, so an update at any t hides the target.
void Hide::update(float /*t*/) {
    getTarget()->setVisible(false);
}

} // namespace engine
