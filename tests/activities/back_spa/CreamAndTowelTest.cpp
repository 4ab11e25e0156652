// Page 2: the brush spreads cream over the back and the towel wipes it off; and the
// completion lines of steamer and towel, which the loops' silencing must not cut.
#include "BackSpaFixture.h"

namespace salon::test {
namespace {

using Held = Back_spa_4::HeldTool;

class CreamAndTowel : public BackSpaFixture {
protected:
    void SetUp() override {
        BackSpaFixture::SetUp();
        goToPage(2);
    }
    const engine::Vec2 kBack{400, 400};
};

TEST_F(CreamAndTowel, BrushedCreamWipedOffFiresEachTime) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        rub(scene->brush(), kBack, 10);
        ASSERT_EQ(scene->cream()->getOpacity(), 50);
        EXPECT_EQ(scene->creamState(), Back_spa_4::kLayerApplied);

        down(centreOf(scene->towel()));
        ASSERT_EQ(scene->heldTool(), Held::Towel);
        // 50 -> 10 in eight moves, gone on the ninth.
        for (int i = 0; i < 8; ++i) {
            move({kBack.x + static_cast<float>(i % 2), kBack.y});
        }
        EXPECT_EQ(scene->cream()->getOpacity(), 10);
        EXPECT_EQ(bursts(), round - 1);
        move(kBack);
        EXPECT_EQ(scene->cream()->getOpacity(), 0);
        EXPECT_EQ(scene->creamState(), Back_spa_4::kLayerRemoved);
        EXPECT_EQ(bursts(), round);
        EXPECT_EQ(plays("i am enjoying.mp3"), round);
        up(kBack);
        EXPECT_EQ(scene->oilStream()->getPosition(), window({12000, 12000}));
    }
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(CreamAndTowel, WipingAnEmptyBackDoesNothing) {
    rub(scene->towel(), kBack, 30);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(plays("i am enjoying.mp3"), 0);
    EXPECT_EQ(scene->creamState(), Back_spa_4::kLayerNone);
}

TEST_F(CreamAndTowel, TheBrushSpeaksOncePerDragAndClearsTheCreamWhenTaken) {
    down(centreOf(scene->brush()));
    moves({kBack, {700, 400}, kBack, {401, 400}});
    EXPECT_EQ(plays("aha feeling good.mp3"), 1);
    // The loop restarted after the finger came back over the back.
    EXPECT_EQ(plays("brush.mp3"), 2);
    EXPECT_EQ(scene->cream()->getOpacity(), 15);
    up(kBack);

    down(centreOf(scene->brush()));
    EXPECT_EQ(scene->cream()->getOpacity(), 0);
    move(kBack);
    EXPECT_EQ(plays("aha feeling good.mp3"), 2);
    up(kBack);
}

// A tool whose last bit of foam or cream comes off on the move that leaves its sound's
// area: the line must still be heard after that move and the next.
struct LastMoveCase {
    const char* name;
    int page;
    engine::Sprite* (Back_spa_4::*spreader)() const;
    engine::Sprite* (Back_spa_4::*remover)() const;
    const char* loop;
    const char* line;
    engine::Vec2 outOfSoundArea; // still where the tool works
};

class CompletionLines : public BackSpaFixture {};

TEST_F(CompletionLines, AreNotCutByTheMoveThatLeavesTheSoundArea) {
    const LastMoveCase cases[] = {
        {"steamer",
         1,
         &Back_spa_4::soap,
         &Back_spa_4::steamer,
         "golden liquid remover.mp3",
         "its quite relaxing.mp3",
         {650, 400}},
        {"towel",
         2,
         &Back_spa_4::brush,
         &Back_spa_4::towel,
         "towel rub.mp3",
         "i am enjoying.mp3",
         {150, 400}},
    };
    for (const LastMoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        goToPage(c.page);
        rub((scene->*c.spreader)(), {400, 400}, 3);
        down(centreOf((scene->*c.remover)()));
        move({400, 400});
        ASSERT_TRUE(looping(c.loop));
        const int before = bursts();
        move(c.outOfSoundArea);
        ASSERT_EQ(bursts(), before + 1);
        EXPECT_FALSE(playing(c.loop));
        EXPECT_TRUE(playing(c.line));
        move({c.outOfSoundArea.x + 1, c.outOfSoundArea.y});
        EXPECT_TRUE(playing(c.line));
        up(c.outOfSoundArea);
    }
}

} // namespace
} // namespace salon::test
