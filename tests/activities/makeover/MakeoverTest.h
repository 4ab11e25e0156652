#pragma once

#include "activities/makeover/MakeOver_1.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "support/ActivityFixture.h"

namespace salon::test {

// The face makeover past its intro (ActivityTest), with the gestures its tests repeat.
class MakeoverTest : public ActivityTest<MakeOver_1> {
protected:
    explicit MakeoverTest(engine::Size window = {768.f, 1024.f}) : ActivityTest(window) {}

    const makeover::State& state() const { return scene->state(); }
    // The picture of a tool (or decoration) row.
    engine::Sprite* tool(int row) const { return scene->tools().sprite(row); }
    engine::Sprite* showerTool(int page) const {
        constexpr int rows[] = {makeover::Shower1, makeover::Shower2, makeover::Shower3};
        return tool(rows[page - 1]);
    }
    engine::Sprite* slice(int k) const { return tool(makeover::LemonSlice1 + k - 1); }
    const makeover::Cream& cream(int page) const { return state().creams[page - 1]; }

    // Spreads the page's cream over the face with `n` moves of its brush.
    void spread(const engine::Node* brush, int n) {
        down(centreOf(brush));
        for (int i = 0; i < n; ++i) {
            move({385.f + static_cast<float>(i % 2), 552});
        }
        up({385, 552});
    }
    // Showers the face with the page's shower until the mask is gone (or 80 moves).
    int shower(const engine::Node* mask) {
        return rubUntil(state().showerZone, {500, 500}, [mask] { return mask->getOpacity() == 0; });
    }
};

} // namespace salon::test
