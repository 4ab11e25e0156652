// Plucking with the pimple remover and the tweezer: their tips do the work.
#include "MakeoverTest.h"

namespace salon::test {
namespace {

class PimplesAndEyebrows : public MakeoverTest {
protected:
    // Where the finger goes so the tool's tip lies on `node` (the tip is drawn 100 left of
    // and 25 above the finger).
    engine::Vec2 fingerFor(const engine::Node* node) const {
        const engine::Vec2 c = centreOf(node);
        return {c.x + 100, c.y - 25};
    }
};

TEST_F(PimplesAndEyebrows, EveryPimplePluckedThenTheStepCompletesOnce) {
    goToPage(2);
    down(centreOf(tool(makeover::PimpleRemover)));
    EXPECT_EQ(tool(makeover::PimpleRemover)->getTexture()->file(), "pimpals_remover.png");
    for (int i = 1; i <= makeover::kPimples; ++i) {
        move(fingerFor(state().pimples[i - 1]));
        EXPECT_FALSE(state().pimples[i - 1]->isVisible()) << i;
        EXPECT_EQ(plays("pipple removal.mp3"), i);
        EXPECT_EQ(bursts(), i == makeover::kPimples ? 1 : 0) << i;
    }
    EXPECT_FLOAT_EQ(state().tipMarker.sprite()->getScale(), 0.1f);
    // Over a pimple already gone: no sound.
    move(fingerFor(state().pimples[4]));
    EXPECT_EQ(plays("pipple removal.mp3"), makeover::kPimples);
    EXPECT_EQ(plays("get rid of this pimples.mp3"), 1);
    up(fingerFor(state().pimples[4]));

    EXPECT_EQ(tool(makeover::PimpleRemover)->getTexture()->file(), "pimpals_remover_on_panel.png");
    EXPECT_EQ(tool(makeover::PimpleRemover)->getPosition(), window({180, 164}));
    EXPECT_FLOAT_EQ(state().tipMarker.sprite()->getScale(), 1.f);
    EXPECT_EQ(state().tipMarker.sprite()->getPosition(), window({12000, 12000}));

    // Later drags over the empty face fire nothing; the line is said once per drag.
    seconds(30);
    use(tool(makeover::PimpleRemover),
        {fingerFor(state().pimples[0]), fingerFor(state().pimples[11 - 1])});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("get rid of this pimples.mp3"), 2);
}

TEST_F(PimplesAndEyebrows, EveryStrayHairPluckedThenTheStepCompletesOnce) {
    goToPage(3);
    down(centreOf(tool(makeover::Tweezer)));
    std::vector<engine::Sprite*> hairs;
    for (int i = 1; i <= makeover::kLeftHairs; ++i) {
        hairs.push_back(state().leftHairs[i - 1]);
    }
    for (int i = 1; i <= makeover::kRightHairs; ++i) {
        hairs.push_back(state().rightHairs[i - 1]);
    }
    int plucked = 0;
    for (engine::Sprite* hair : hairs) {
        move(fingerFor(hair));
        ++plucked;
        // One hair at a time: the tip is smaller than the gap between hairs.
        EXPECT_FALSE(hair->isVisible());
        EXPECT_EQ(plays("eye lash cut.mp3"), plucked);
        EXPECT_EQ(bursts(), plucked == 11 ? 1 : 0);
    }
    EXPECT_EQ(tool(makeover::Tweezer)->getTexture()->file(), "tweezer_animation-1.png");
    up(fingerFor(hairs.back()));
    EXPECT_EQ(tool(makeover::Tweezer)->getTexture()->file(), "makeover_eyebrow_remover.png");
    EXPECT_EQ(tool(makeover::Tweezer)->getPosition(), window({180, 164}));

    seconds(30);
    use(tool(makeover::Tweezer), {fingerFor(hairs.front()), fingerFor(hairs.back())});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("eye lash cut.mp3"), 11);
}

} // namespace
} // namespace salon::test
