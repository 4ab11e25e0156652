#pragma once

#include "activities/hair_spa/HairSpaState.h"
#include "activities/hair_spa/HairSpaTools.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "support/ActivityFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace salon::test {

// The hair spa past its intro, with the gestures its stages repeat. Points are design
// points unless the name says window.
class HairSpaTest : public ActivityTest<Hair_spa_3> {
protected:
    explicit HairSpaTest(engine::Size window = {768.f, 1024.f}) : ActivityTest(window) {}

    const hair_spa::State& s() const { return scene->state(); }
    engine::Sprite* tool(int row) const { return scene->tools().sprite(row); }
    // Where a tool is picked up: its picture, or for a shower the shower hit zone.
    engine::Vec2 gripOf(int row) {
        return row == hair_spa::kShower1 || row == hair_spa::kShower2 ? centreOf(s().showerZone)
                                                                      : centreOf(tool(row));
    }
    std::string imageOf(const engine::Sprite* sprite) const {
        return sprite && sprite->getTexture() ? sprite->getTexture()->file() : std::string();
    }
    engine::Vec2 designPosition(const engine::Node* node) { return design(node->getPosition()); }

    // Picks the tool up, makes `moves` moves at `at` (alternating with the point one to
    // the right, as a rubbing finger does) and, unless `keep`, lets go there.
    void rub(int row, engine::Vec2 at, int moves, bool keep = false) {
        down(gripOf(row));
        for (int i = 0; i < moves; ++i) {
            move({at.x + static_cast<float>(i % 2), at.y});
        }
        if (!keep) {
            up(at);
        }
    }
    // Picks the tool up and moves it through the points, then lets go at the last one.
    void carry(int row, const std::vector<engine::Vec2>& path) {
        down(gripOf(row));
        moves(path);
        up(path.empty() ? gripOf(row) : path.back());
    }

    // The shower's stream zone hangs off the finger; where the finger must be for the
    // centre of the stream's box to lie at `target` (one held shower, one move to learn).
    engine::Vec2 streamAim(engine::Vec2 target) {
        const engine::Vec2 probe{500, 500};
        move(probe);
        const engine::Vec2 c = centreOf(s().streamZone);
        return {target.x - (c.x - probe.x), target.y - (c.y - probe.y)};
    }
    // Holds the page's shower with its stream over `target` for `moves` moves.
    void shower(int row, engine::Vec2 target, int moves, bool keep = false) {
        down(gripOf(row));
        const engine::Vec2 at = streamAim(target);
        for (int i = 0; i < moves; ++i) {
            move({at.x + static_cast<float>(i % 2), at.y});
        }
        if (!keep) {
            up(at);
        }
    }

    engine::Vec2 bubbleAt(int i) {
        return designPosition(s().bubbles[static_cast<std::size_t>(i)]);
    }
    engine::Vec2 hairCentre() { return centreOf(s().hair); }
    int opacity(const engine::Node* node) const { return node->getOpacity(); }

    // Every node of the running scene.
    int nodeCount() {
        return static_cast<int>(harness().findAll([](engine::Node*) { return true; }).size());
    }
};

} // namespace salon::test
