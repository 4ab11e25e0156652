/*
 * Switches the target's grid off and then detaches it, both in one `update`.
 */
#include "engine/grid/StopGrid.h"

#include "engine/grid/GridBase.h"
#include "engine/nodes/Node.h"

namespace engine {

StopGrid* StopGrid::create() {
    auto* action = new StopGrid();
    action->autorelease();
    return action;
}

StopGrid* StopGrid::clone() const {
    return create();
}

StopGrid* StopGrid::reverse() const {
    return create();
}

void StopGrid::update(float /*t*/) {
    // Done before the grid is detached, since afterwards the node no longer hands it out.
    if (GridBase* grid = getTarget()->getGrid()) {
        grid->setActive(false);
    }
    getTarget()->setGrid(nullptr);
}

} // namespace engine
