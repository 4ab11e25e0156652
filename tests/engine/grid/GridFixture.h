/*
 * Gives the grid tests a running scene, a node of known size and a way to read its grid. A test
 * hands an action to run(), which steps the harness by whole frames, and then looks at corners()
 * or moved(). Both report on whatever grid the node has at that moment; without a grid there are
 * no corners, so a loop over them checks nothing and moved() is false.
 */
#pragma once

#include "support/Harness.h"

#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace grid_test {

using engine::Grid3D;
using engine::GridBase;
using engine::Quad3;
using engine::TiledGrid3D;
using engine::Vec3;

// Columns, then rows: on the 400 by 300 node each cell is 50 by 30.
constexpr engine::Size kCells{8.f, 10.f};
// The middle of the node, which is also grid corner (4, 5) with kCells.
const engine::Vec2 kCentre{200.f, 150.f};

// A running scene with one 400 by 300 node to run effects on.
class GridFixture : public ::testing::Test {
protected:
    GridFixture() {
        harness.runScene(engine::Scene::create());
        node = engine::Node::create();
        node->setContentSize({400.f, 300.f});
        harness.runningScene()->addChild(node);
    }
    // Runs `action` for `seconds` (it takes its first step in the next frame).
    void run(engine::Action* action, double seconds) {
        node->runAction(action);
        // Rounded, not cut off, so that 59.0 / 60.0 gives 59 frames even if the product lands just
        // below it.
        harness.stepFrames(static_cast<unsigned>(std::lround(seconds * 60.0)));
    }
    // Every corner of the node's grid, rest positions and where they are now.
    std::vector<std::pair<Vec3, Vec3>> corners() const {
        std::vector<std::pair<Vec3, Vec3>> out;
        // A Grid3D shares corners between cells, 9 * 11 = 99 for kCells; a TiledGrid3D has four
        // per tile, 80 * 4 = 320.
        if (auto* g = dynamic_cast<Grid3D*>(node->getGrid())) {
            for (int i = 0; i <= g->columns(); ++i) {
                for (int j = 0; j <= g->rows(); ++j) {
                    out.emplace_back(g->originalVertex(i, j), g->vertex(i, j));
                }
            }
        } else if (auto* t = dynamic_cast<TiledGrid3D*>(node->getGrid())) {
            for (int i = 0; i < t->columns(); ++i) {
                for (int j = 0; j < t->rows(); ++j) {
                    const Quad3 &o = t->originalTile(i, j), &q = t->tile(i, j);
                    out.insert(out.end(), {{o.bl, q.bl}, {o.br, q.br}, {o.tl, q.tl}, {o.tr, q.tr}});
                }
            }
        }
        return out;
    }
    bool moved() const {
        const auto c = corners();
        return std::any_of(c.begin(), c.end(),
                           [](const auto& p) { return !(p.first == p.second); });
    }

    salon::test::Harness harness;
    // Not owned here; it lives as a child of the running scene.
    engine::Node* node = nullptr;
};

} // namespace grid_test
