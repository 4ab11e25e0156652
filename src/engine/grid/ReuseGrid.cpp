/*
 * Raises the reuse count on the target's grid, which GridAction lowers by one as each matching
 * effect starts.
 */
#include "engine/grid/ReuseGrid.h"

#include "engine/grid/GridBase.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <climits>

namespace engine {

ReuseGrid* ReuseGrid::create(int times) {
    auto* action = new ReuseGrid(times);
    action->autorelease();
    return action;
}

ReuseGrid* ReuseGrid::clone() const {
    return create(m_times);
}

// The reverse grants the same count again; it takes nothing back.
ReuseGrid* ReuseGrid::reverse() const {
    return create(m_times);
}

void ReuseGrid::update(float /*t*/) {
    GridBase* grid = getTarget()->getGrid();
    if (grid && m_times > 0) {
        // Counts add up: 2 left plus 3 more gives 5. The sum is made in long long because two
        // large ints could overflow before the cap applies.
        const long long total = static_cast<long long>(grid->reuseCount()) + m_times;
        grid->setReuseCount(static_cast<int>(std::min<long long>(total, INT_MAX)));
    }
}

} // namespace engine
