// The gradual raise and lower of an overlay, a move at a time.
#include "activities/shell/Gradual.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// Both tests set a sprite's opacity, make a single call and check the new opacity and the returned
// step. A call never does more than one move: Stepped means there is more to do and Done means the
// end value is reached, so a full fade is a series of calls.
TEST(Gradual, RaisesByFiveTo245ThenFull) {
    salon::test::Harness h;
    struct Case {
        int before, after;
        Gradual::Step step;
    };
    // The limit is tested on the value before the move, so 244 still steps to 249 and only the
    // next call jumps to 255. From 0 it takes 49 steps to reach 245, and the 50th call finishes.
    const Case cases[] = {
        {0, 5, Gradual::Step::Stepped},     {240, 245, Gradual::Step::Stepped},
        {244, 249, Gradual::Step::Stepped}, {245, 255, Gradual::Step::Done},
        {250, 255, Gradual::Step::Done},    {255, 255, Gradual::Step::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Sprite* overlay = engine::Sprite::create();
        overlay->setOpacity(static_cast<std::uint8_t>(c.before));
        EXPECT_EQ(Gradual::raise(overlay), c.step);
        EXPECT_EQ(overlay->getOpacity(), c.after);
    }
}

TEST(Gradual, LowersByFiveWhileAbove10ThenClearsAndHidesTheCompanion) {
    salon::test::Harness h;
    struct Case {
        int overlay, companion; // before
        int overlayAfter, companionAfter;
        Gradual::Step step;
    };
    // 15 is above the limit and steps to 10; 10 is not, so it clears to 0. The last row shows that
    // the overlay alone decides: at 0 it ends the fade and takes the companion from 200 straight
    // to 0.
    const Case cases[] = {
        {255, 255, 250, 250, Gradual::Step::Stepped},
        {15, 15, 10, 10, Gradual::Step::Stepped},
        // A companion already gone stays at 0 rather than wrapping round.
        {100, 3, 95, 0, Gradual::Step::Stepped},
        {10, 10, 0, 0, Gradual::Step::Done},
        {0, 200, 0, 0, Gradual::Step::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlay);
        engine::Sprite* overlay = engine::Sprite::create();
        engine::Sprite* companion = engine::Sprite::create();
        overlay->setOpacity(static_cast<std::uint8_t>(c.overlay));
        companion->setOpacity(static_cast<std::uint8_t>(c.companion));
        EXPECT_EQ(Gradual::lower(overlay, companion), c.step);
        EXPECT_EQ(overlay->getOpacity(), c.overlayAfter);
        EXPECT_EQ(companion->getOpacity(), c.companionAfter);
        // Only the companion is hidden at the end. The overlay stays visible at opacity 0, so a
        // later raise can show it again through opacity alone.
        EXPECT_EQ(companion->isVisible(), c.step == Gradual::Step::Stepped);
        EXPECT_TRUE(overlay->isVisible());
    }
    engine::Sprite* alone = engine::Sprite::create();
    alone->setOpacity(8);
    // The companion is optional; without one the overlay follows the same rule.
    EXPECT_EQ(Gradual::lower(alone), Gradual::Step::Done);
    EXPECT_EQ(alone->getOpacity(), 0);
}

} // namespace
