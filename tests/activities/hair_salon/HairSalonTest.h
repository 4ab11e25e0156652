#pragma once

#include "activities/hair_salon/HairSalonTools.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "support/ActivityFixture.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

#include <string>
#include <vector>

namespace salon::test {

// The hair salon past its intro, with the gestures its tests repeat: choosing a tool on
// its page and working it over the hair.
class HairSalonTest : public ActivityTest<hair_salon_5> {
protected:
    using ActivityTest<hair_salon_5>::ActivityTest;

    const hair_salon::State& st() const { return scene->state(); }
    const HairModel& hair() const { return st().hair; }
    engine::Sprite* picture(int row) const { return scene->tools().sprite(row); }
    engine::Sprite* longPiece(int i) const { return st().sprites.longPiece(i); }
    engine::Sprite* stubPiece(int i) const { return st().sprites.stubPiece(i); }
    float stripX() const { return scene->strip().container()->getPositionX(); }

    // Taps the tool of `row` on its page (swiping there first).
    void choose(int row) {
        const ToolDef& def = hair_salon::kTools[static_cast<std::size_t>(row)];
        goToPage(def.page);
        tap(def.home);
    }
    // The colour page open, from page 4.
    void openColours() { choose(hair_salon::ColourTool); }
    // Bottle i's body on the colour page.
    static engine::Vec2 bottle(int i) {
        return {hair_salon::kFirstBottleX + hair_salon::kBottleStep * static_cast<float>(i),
                hair_salon::kBottleY};
    }
    // A touch over the hair: down at the first point, a move to each of the others, up.
    void work(const std::vector<engine::Vec2>& path) {
        down(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            move(path[i]);
        }
        up(path.back());
    }
    // Particle systems in the scene that show `file`: clippings of that colour and curl.
    int particlesShowing(const std::string& file) {
        return static_cast<int>(harness()
                                    .findAll([&file](engine::Node* n) {
                                        auto* p = dynamic_cast<engine::ParticleSystem*>(n);
                                        return p && p->getTexture() &&
                                               p->getTexture()->file() == file;
                                    })
                                    .size());
    }
    // `n` evenly spaced points from a to b, both ends included.
    static std::vector<engine::Vec2> line(engine::Vec2 a, engine::Vec2 b, int n) {
        std::vector<engine::Vec2> path;
        for (int i = 0; i < n; ++i) {
            const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
            path.push_back(a + (b - a) * t);
        }
        return path;
    }
};

} // namespace salon::test
