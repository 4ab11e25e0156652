// Page 2: the brush spreads cream over the back and the towel wipes it off; and the
// completion lines of steamer and towel, which the loops' silencing must not cut.
#include "BackSpaTest.h"

namespace salon::test {
namespace {

class CreamAndTowel : public BackSpaTest {
protected:
    void SetUp() override { goToPage(2); }
    const engine::Vec2 kBack{400, 400};
};

TEST_F(CreamAndTowel, BrushedCreamWipedOffFiresEachTime) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        rub(back_spa::kBrush, kBack, 10);
        ASSERT_EQ(state().cream->getOpacity(), 50);
        EXPECT_EQ(state().creamState, back_spa::Layer::Applied);

        down(centreOf(tool(back_spa::kTowel)));
        ASSERT_EQ(heldRow(), back_spa::kTowel);
        // 50 -> 10 in eight moves, gone on the ninth.
        for (int i = 0; i < 8; ++i) {
            move({kBack.x + static_cast<float>(i % 2), kBack.y});
        }
        EXPECT_EQ(state().cream->getOpacity(), 10);
        EXPECT_EQ(burstsFired(), round - 1);
        move(kBack);
        EXPECT_EQ(state().cream->getOpacity(), 0);
        EXPECT_EQ(state().creamState, back_spa::Layer::Removed);
        EXPECT_EQ(burstsFired(), round);
        EXPECT_EQ(plays("i am enjoying.mp3"), round);
        up(kBack);
        EXPECT_EQ(state().oilStream->getPosition(), window({12000, 12000}));
    }
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(CreamAndTowel, WipingAnEmptyBackDoesNothing) {
    rub(back_spa::kTowel, kBack, 30);
    EXPECT_EQ(burstsFired(), 0);
    EXPECT_EQ(plays("i am enjoying.mp3"), 0);
    EXPECT_EQ(state().creamState, back_spa::Layer::None);
}

TEST_F(CreamAndTowel, TheBrushSpeaksOncePerDragAndClearsTheCreamWhenTaken) {
    down(centreOf(tool(back_spa::kBrush)));
    moves({kBack, {700, 400}, kBack, {401, 400}});
    EXPECT_EQ(plays("aha feeling good.mp3"), 1);
    // The loop restarted after the finger came back over the back.
    EXPECT_EQ(plays("brush.mp3"), 2);
    EXPECT_EQ(state().cream->getOpacity(), 15);
    up(kBack);

    down(centreOf(tool(back_spa::kBrush)));
    EXPECT_EQ(state().cream->getOpacity(), 0);
    move(kBack);
    EXPECT_EQ(plays("aha feeling good.mp3"), 2);
    up(kBack);
}

// A tool whose last bit of foam or cream comes off on the move that leaves its sound's
// area: the line must still be heard after that move and the next.
struct LastMoveCase {
    const char* name;
    back_spa::ToolRow spreader;
    back_spa::ToolRow remover;
    const char* loop;
    const char* line;
    engine::Vec2 outOfSoundArea; // still where the tool works
};

class CompletionLines : public BackSpaTest {};

TEST_F(CompletionLines, AreNotCutByTheMoveThatLeavesTheSoundArea) {
    const LastMoveCase cases[] = {
        {"steamer",
         back_spa::kSoap,
         back_spa::kSteamer,
         "golden liquid remover.mp3",
         "its quite relaxing.mp3",
         {650, 400}},
        {"towel",
         back_spa::kBrush,
         back_spa::kTowel,
         "towel rub.mp3",
         "i am enjoying.mp3",
         {150, 400}},
    };
    for (const LastMoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        goToPage(back_spa::kTools[c.remover].page);
        rub(c.spreader, {400, 400}, 3);
        down(centreOf(tool(c.remover)));
        move({400, 400});
        ASSERT_TRUE(looping(c.loop));
        const int before = burstsFired();
        move(c.outOfSoundArea);
        ASSERT_EQ(burstsFired(), before + 1);
        EXPECT_FALSE(playing(c.loop));
        EXPECT_TRUE(playing(c.line));
        move({c.outOfSoundArea.x + 1, c.outOfSoundArea.y});
        EXPECT_TRUE(playing(c.line));
        up(c.outOfSoundArea);
    }
}

} // namespace
} // namespace salon::test
