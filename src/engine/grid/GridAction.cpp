/*
 * Puts a grid on an action's target for as long as the action runs, and supplies two instant
 * actions that act on that grid between effects. Starting either takes over the node's current
 * grid or has makeGrid build one, then calls gridStarted, so a subclass finds its grid in place
 * there. The reuse count on the grid links the actions: ReuseGrid raises it and each matching
 * start spends one. Stopping turns the grid off but leaves it on the node, where the next effect
 * can find it.
 */
#include "engine/grid/GridAction.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/GridBase.h"
#include "engine/nodes/Node.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Both limits are tested before rounding, so lround never sees a huge or infinite value; 2.5 gives
// 3.
int side(float value) {
    if (!(value >= 1.f)) { // also NaN
        return 1;
    }
    if (value > static_cast<float>(GridBase::kMaxSide)) {
        return GridBase::kMaxSide;
    }
    return static_cast<int>(std::lround(value));
}

Rect restArea(const Node& target) {
    const Size& size = target.getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        return {0.f, 0.f, size.width, size.height};
    }
    // A bare node has no size of its own; its children are laid out in window points.
    const Size win = Engine::hasCurrent() ? Engine::current().director().getWinSize() : Size{};
    return {0.f, 0.f, win.width, win.height};
}

} // namespace

GridAction::GridAction(float duration, Size gridSize)
    : ActionInterval(duration), m_gridSize(gridSize), m_columns(side(gridSize.width)),
      m_rows(side(gridSize.height)) {
    const auto cut = [](float v) {
        return !(v >= 1.f) || v > static_cast<float>(GridBase::kMaxSide);
    };
    if (cut(gridSize.width) || cut(gridSize.height)) {
        logWarning("grid of %g by %g cells kept to %d by %d", static_cast<double>(gridSize.width),
                   static_cast<double>(gridSize.height), m_columns, m_rows);
    }
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    GridBase* current = target->getGrid();
    // The area is compared as well, so a node resized since the last effect gets a new grid.
    const bool same = current && fits(*current) && current->columns() == m_columns &&
                      current->rows() == m_rows && current->area() == restArea(*target);
    if (same) {
        // With a count of 2, the next two matching effects carry on from the corners as they
        // stand, and the third resets them.
        if (current->reuseCount() > 0) {
            current->setReuseCount(current->reuseCount() - 1);
        } else {
            current->reset();
        }
        m_grid = current;
    } else {
        m_grid = makeGrid(m_columns, m_rows, restArea(*target));
        target->setGrid(m_grid.get());
    }
    m_grid->setActive(true);
    gridStarted();
}

void GridAction::stop() {
    // The node may have been given another grid meanwhile (StopGrid, a later effect).
    if (Node* target = getTarget(); target && m_grid && target->getGrid() == m_grid.get()) {
        m_grid->setActive(false);
    }
    m_grid = {};
    ActionInterval::stop();
}

StopGrid* StopGrid::create() {
    return autoreleased(new StopGrid());
}

StopGrid* StopGrid::clone() const {
    return create();
}

StopGrid* StopGrid::reverse() const {
    return create();
}

void StopGrid::update(float /*t*/) {
    // A running effect may still hold a reference to this grid, so it is turned off before the
    // node lets go of it.
    if (GridBase* grid = getTarget()->getGrid()) {
        grid->setActive(false);
    }
    getTarget()->setGrid(nullptr);
}

ReuseGrid* ReuseGrid::create(int times) {
    return autoreleased(new ReuseGrid(times));
}

ReuseGrid* ReuseGrid::clone() const {
    return create(m_times);
}

ReuseGrid* ReuseGrid::reverse() const {
    return create(m_times);
}

void ReuseGrid::update(float /*t*/) {
    GridBase* grid = getTarget()->getGrid();
    if (grid && m_times > 0) {
        // Counts add up over several ReuseGrid actions; the 64-bit sum is capped so it cannot
        // overflow int.
        const long long total = static_cast<long long>(grid->reuseCount()) + m_times;
        grid->setReuseCount(static_cast<int>(std::min<long long>(total, INT_MAX)));
    }
}

} // namespace engine
