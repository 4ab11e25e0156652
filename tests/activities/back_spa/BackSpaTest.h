#pragma once

#include "activities/back_spa/Back_spa_4.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "support/ActivityFixture.h"

#include <string>

namespace salon::test {

// The back spa past its intro, with the gestures its tests repeat.
class BackSpaTest : public ActivityTest<Back_spa_4> {
protected:
    explicit BackSpaTest(engine::Size window = {768.f, 1024.f}, Make make = &Back_spa_4::scene)
        : ActivityTest<Back_spa_4>(window, std::move(make)) {}

    const back_spa::State& state() const { return scene->state(); }
    engine::Sprite* tool(back_spa::ToolRow row) const { return scene->tool(row); }
    engine::Sprite* cube(int k) const {
        return scene->tool(static_cast<back_spa::ToolRow>(back_spa::kIceCube1 + k - 1));
    }
    engine::Sprite* mark(int k) const { return state().target[static_cast<std::size_t>(k - 1)]; }
    bool laid(int k) const { return state().icePlaced[static_cast<std::size_t>(k - 1)]; }
    static std::string imageOf(const engine::Sprite* s) { return s->getTexture()->file(); }

    // Takes up `row`'s tool, makes `n` moves around `at` and lets go there.
    void rub(back_spa::ToolRow row, engine::Vec2 at, int n) {
        int moves = 0;
        rubUntil(tool(row), at, [&] { return moves++ == n; });
    }
    // Page 3: cube k from the plate onto its mark; the flower from the bowl onto the back.
    void layCube(int k) { use(cube(k), {{300, 400}, centreOf(mark(k))}); }
    void layFlowers() { use(tool(back_spa::kFlower), {{450, 350}, {400, 500}}); }

    // Every cube in view and no mark shown or laid.
    void expectCubesBack() {
        for (int k = 1; k <= back_spa::kCubes; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(cube(k)->isVisible());
            EXPECT_FALSE(mark(k)->isVisible());
            EXPECT_EQ(imageOf(mark(k)), "Back_spa_ice_shadow.png");
            EXPECT_FALSE(laid(k));
        }
    }

    // Completion bursts fired, counted by their particle systems (a burst's sound may be
    // played twice).
    int burstsFired() {
        const std::string journal = harness().journalText();
        int n = 0;
        for (auto at = journal.find("ToolFinish_phase1.plist"); at != std::string::npos;
             at = journal.find("ToolFinish_phase1.plist", at + 1)) {
            ++n;
        }
        return n;
    }
};

} // namespace salon::test
