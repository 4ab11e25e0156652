// Page 1: the soap scrubs foam onto the back and the steamer steams it away.
#include "BackSpaTest.h"

namespace salon::test {
namespace {

// Scrubs and steams with counted moves, then compares the foam's opacity, its layer state, the
// bursts fired and the sounds played. Soap and steamer act on the same foam layer, so the number
// of scrubbing moves sets how many steamer moves are needed to clear it. Completion depends on the
// layer state as well as on opacity: it needs foam applied since the last removal. The later tests
// follow the steam particles from pick-up to release.
class FoamAndSteam : public BackSpaTest {
protected:
    const engine::Vec2 kBack{400, 400};

    void scrub(int moves) { rub(back_spa::kSoap, kBack, moves); }
};

TEST_F(FoamAndSteam, FoamAt255ComesOffOnThe50thSteamerMoveOnceAndOnlyAfterANewScrub) {
    // Twenty moves give 100, which is 5 a move, but fifty such steps would make only 250. The
    // expected 255 is therefore not moves times 5.
    scrub(50);
    ASSERT_EQ(state().foam->getOpacity(), 255);
    EXPECT_TRUE(logged("opacity 5"));
    EXPECT_TRUE(logged("opacity 245"));
    EXPECT_EQ(state().foamState, back_spa::Layer::Applied);
    EXPECT_EQ(plays("scruber.mp3"), 1);
    EXPECT_EQ(plays("wipe of the back.mp3"), 1);

    down(centreOf(tool(back_spa::kSteamer)));
    ASSERT_EQ(heldRow(), back_spa::kSteamer);
    for (int i = 0; i < 49; ++i) {
        // x alternates between 400 and 401, well inside the steaming area. Each move takes off 5,
        // so 49 of them bring 255 down to 10.
        move({kBack.x + static_cast<float>(i % 2), kBack.y});
    }
    EXPECT_EQ(state().foam->getOpacity(), 10);
    EXPECT_EQ(burstsFired(), 0);
    EXPECT_TRUE(looping("golden liquid remover.mp3"));
    EXPECT_EQ(plays("golden liquid remover.mp3"), 1);

    // This move takes the last 10 at once instead of leaving 5, and reaching 0 is what fires the
    // burst and the line.
    move(kBack);
    EXPECT_EQ(state().foam->getOpacity(), 0);
    EXPECT_EQ(state().foamState, back_spa::Layer::Removed);
    EXPECT_EQ(burstsFired(), 1);
    EXPECT_EQ(plays("its quite relaxing.mp3"), 1);
    // The burst's own sound and one more.
    EXPECT_EQ(plays("Sound Particle.m4a"), 2);
    // Two more moves in the same drag: the foam is already at 0 and its state Removed, so the
    // burst count must stay at 1.
    moves({{401, 400}, {400, 400}});
    up(kBack);
    EXPECT_EQ(burstsFired(), 1);

    // Steaming the clean back again does nothing ...
    rub(back_spa::kSteamer, kBack, 60);
    EXPECT_EQ(burstsFired(), 1);
    EXPECT_EQ(plays("its quite relaxing.mp3"), 1);

    // ... until the soap scrubs again: a little foam comes off at once.
    scrub(1);
    ASSERT_EQ(state().foam->getOpacity(), 5);
    rub(back_spa::kSteamer, kBack, 1);
    EXPECT_EQ(state().foam->getOpacity(), 0);
    EXPECT_EQ(burstsFired(), 2);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

TEST_F(FoamAndSteam, SteamingBeforeAnyScrubbingDoesNothing) {
    rub(back_spa::kSteamer, kBack, 30);
    EXPECT_EQ(state().foam->getOpacity(), 0);
    // None, not Removed: steaming a back that was never scrubbed must not pass for a finished
    // removal.
    EXPECT_EQ(state().foamState, back_spa::Layer::None);
    EXPECT_EQ(burstsFired(), 0);
    EXPECT_EQ(plays("its quite relaxing.mp3"), 0);
}

TEST_F(FoamAndSteam, PickingTheSoapClearsTheFoam) {
    scrub(20);
    ASSERT_EQ(state().foam->getOpacity(), 100);
    down(centreOf(tool(back_spa::kSoap)));
    // Checked before any move, so the pick-up alone must have cleared the 100.
    EXPECT_EQ(state().foam->getOpacity(), 0);
    up(centreOf(tool(back_spa::kSoap)));
}

TEST_F(FoamAndSteam, ScrubbingOffTheBackSilencesEverySound) {
    down(centreOf(tool(back_spa::kSoap)));
    ASSERT_TRUE(playing("selection button.mp3"));
    move(kBack);
    EXPECT_TRUE(looping("scruber.mp3"));
    EXPECT_TRUE(playing("selection button.mp3"));
    // x = 700 is past the soap's right bound of 640. Leaving the area stops the pick-up sound too,
    // not just the loop, and adds no foam.
    move({700, 400});
    EXPECT_FALSE(playing("scruber.mp3"));
    EXPECT_FALSE(playing("selection button.mp3"));
    EXPECT_EQ(state().foam->getOpacity(), 5);
    // Back on the back the loop starts again.
    move(kBack);
    EXPECT_EQ(plays("scruber.mp3"), 2);
    up(kBack);
}

TEST_F(FoamAndSteam, EachSteamerPickUpReplacesTheLastSteam) {
    const auto steamSystems = [this] {
        int n = 0;
        for (const engine::Node* child : scene->getChildren()) {
            const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
            // The cast gives null for children that are not particle systems, so p is tested
            // before its file is read.
            n += p && p->file() == "steam.plist" ? 1 : 0;
        }
        return n;
    };
    for (int i = 0; i < 3; ++i) {
        down(centreOf(tool(back_spa::kSteamer)));
        ASSERT_NE(state().steam, nullptr);
        // Made 50 points above the finger, then it follows the finger.
        EXPECT_EQ(state().steam->getPosition(),
                  window(centreOf(tool(back_spa::kSteamer))) + engine::Vec2(0, 50 * sy()));
        move(kBack);
        EXPECT_EQ(state().steam->getPosition(), window(kBack));
        up(kBack);
        EXPECT_EQ(state().steam->getPosition(), window({12000, 12000}));
        // Still one after the third pick-up: a steam system left behind by an earlier one would
        // raise the count.
        EXPECT_EQ(steamSystems(), 1);
    }
}

class SmallWindowSteam : public BackSpaTest {
protected:
    SmallWindowSteam() : BackSpaTest({320.f, 480.f}) {}
};

// With a height of 480, a scaled offset would be 50 * 480 / 1024, about 23 points. The default
// window has a ratio of 1 and cannot tell the two apart.
TEST_F(SmallWindowSteam, StartsUnscaled50PointsAboveTheFinger) {
    const engine::Vec2 at = centreOf(tool(back_spa::kSteamer));
    down(at);
    ASSERT_NE(state().steam, nullptr);
    EXPECT_EQ(state().steam->getPosition(), window(at) + engine::Vec2(0, 50));
    EXPECT_FLOAT_EQ(state().steam->getScaleX(), 1.f);
    up(at);
}

} // namespace
} // namespace salon::test
