// Plucking with the pimple remover and the tweezer: their tips do the work.
#include "MakeoverFixture.h"

namespace salon::test {
namespace {

class PimplesAndEyebrows : public MakeoverFixture {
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
    down(centreOf(scene->pimpleRemover()));
    EXPECT_EQ(scene->pimpleRemover()->getTexture()->file(), "pimpals_remover.png");
    for (int i = 1; i <= MakeOver_1::kPimples; ++i) {
        move(fingerFor(scene->pimple(i)));
        EXPECT_FALSE(scene->pimple(i)->isVisible()) << i;
        EXPECT_EQ(plays("pipple removal.mp3"), i);
        EXPECT_EQ(bursts(), i == MakeOver_1::kPimples ? 1 : 0) << i;
    }
    EXPECT_FLOAT_EQ(scene->tipMarker()->getScale(), 0.1f);
    // Over a pimple already gone: no sound.
    move(fingerFor(scene->pimple(5)));
    EXPECT_EQ(plays("pipple removal.mp3"), MakeOver_1::kPimples);
    EXPECT_EQ(plays("get rid of this pimples.mp3"), 1);
    up(fingerFor(scene->pimple(5)));

    EXPECT_EQ(scene->pimpleRemover()->getTexture()->file(), "pimpals_remover_on_panel.png");
    EXPECT_EQ(scene->pimpleRemover()->getPosition(), window({180, 164}));
    EXPECT_FLOAT_EQ(scene->tipMarker()->getScale(), 1.f);
    EXPECT_EQ(scene->tipMarker()->getPosition(), window({12000, 12000}));

    // Later drags over the empty face fire nothing; the line is said once per drag.
    seconds(30);
    use(scene->pimpleRemover(), {fingerFor(scene->pimple(1)), fingerFor(scene->pimple(11))});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("get rid of this pimples.mp3"), 2);
}

TEST_F(PimplesAndEyebrows, EveryStrayHairPluckedThenTheStepCompletesOnce) {
    goToPage(3);
    down(centreOf(scene->tweezer()));
    std::vector<engine::Sprite*> hairs;
    for (int i = 1; i <= MakeOver_1::kLeftHairs; ++i) {
        hairs.push_back(scene->leftHair(i));
    }
    for (int i = 1; i <= MakeOver_1::kRightHairs; ++i) {
        hairs.push_back(scene->rightHair(i));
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
    EXPECT_EQ(scene->tweezer()->getTexture()->file(), "tweezer_animation-1.png");
    up(fingerFor(hairs.back()));
    EXPECT_EQ(scene->tweezer()->getTexture()->file(), "makeover_eyebrow_remover.png");
    EXPECT_EQ(scene->tweezer()->getPosition(), window({180, 164}));

    seconds(30);
    use(scene->tweezer(), {fingerFor(hairs.front()), fingerFor(hairs.back())});
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(plays("eye lash cut.mp3"), 11);
}

} // namespace
} // namespace salon::test
