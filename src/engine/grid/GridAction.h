#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class GridBase;

// A grid effect: an action that draws its target's picture through a grid whose corners
// it moves. Starting, it gives the target a grid of columns × rows cells over the
// target's content rect (the window's size for a node without one); the grid is active
// while the action runs and turned off when the action stops, so the node ends exactly on
// its plain picture. A grid left on the node by an earlier effect is taken over when it
// has the same kind and size: as it stands when ReuseGrid asked for that, else from rest.
class GridAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    GridAction* clone() const override = 0;

protected:
    // `gridSize` is columns by rows, each rounded and kept within 1..GridBase::kMaxSide
    // (a warning says so when it had to be cut).
    GridAction(float duration, Size gridSize);

    virtual GridBase* makeGrid(int columns, int rows, const Rect& area) const = 0;
    // Whether `grid` is of the kind this action moves.
    virtual bool fits(const GridBase& grid) const = 0;
    // Called once the grid is in place, before the first update.
    virtual void gridStarted() {}

    GridBase* grid() const { return m_grid.get(); }
    Size gridSizeAsGiven() const { return m_gridSize; }

private:
    Size m_gridSize;
    int m_columns;
    int m_rows;
    RefPtr<GridBase> m_grid;
};

// Takes the target's grid away at once, so the node is drawn plainly again (and an effect
// still running on it moves a grid nobody draws).
class StopGrid : public ActionInstant {
public:
    // Autoreleased.
    static StopGrid* create();

    StopGrid* clone() const override;
    StopGrid* reverse() const override;
    void update(float t) override;

protected:
    StopGrid() = default;
};

// Lets the next `times` grid effects started on the target take its grid over with the
// corners where the last effect left them, instead of from rest, so effects in a
// sequence follow on from each other. Does nothing when the target has no grid.
class ReuseGrid : public ActionInstant {
public:
    // Autoreleased. A count below 1 does nothing.
    static ReuseGrid* create(int times);

    ReuseGrid* clone() const override;
    ReuseGrid* reverse() const override;
    void update(float t) override;

protected:
    explicit ReuseGrid(int times) : m_times(times) {}

private:
    int m_times;
};

} // namespace engine
