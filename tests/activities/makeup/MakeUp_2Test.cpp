// The makeup scene's assembly: its creation, the face built from the shared indices, the
// tools that open the strips on their pages, the page-change hook and the touch locks.
#include "activities/makeup/MakeupFixture.h"

#include "base/SharedState.h"
#include "engine/nodes/LayerColor.h"
#include "engine/touch/TouchDispatcher.h"
#include "toolkit/SlidingLayer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

using makeup::Family;
using salon::test::MakeupTest;
namespace mk = makeup;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MakeUp2 : public MakeupTest {};

// The strips are all made with the scene, not when first opened, so a tool only has to show one
// that is already there.
TEST_F(MakeUp2, CreationSetsTheLevelAndLeavesEveryStripBuiltAndClosed) {
    EXPECT_EQ(level_selected, 2);
    EXPECT_EQ(global_level, 2);
    for (std::size_t i = 0; i < mk::kFamilies; ++i) {
        const ItemStrip& s = state().families[i].strip;
        ASSERT_NE(s.layer(), nullptr);
        EXPECT_EQ(s.layer()->getParent(), scene);
        EXPECT_EQ(s.layer()->getZOrder(), 5);
        EXPECT_FALSE(s.isOpen());
        // Checked apart from isOpen: a closed strip that still listened could take touches meant
        // for the tools.
        EXPECT_FALSE(s.layer()->isTouchEnabled());
    }
    EXPECT_FALSE(state().backingPanel->isVisible());
    EXPECT_EQ(state().bottomPanel->getZOrder(), 10);
    EXPECT_FLOAT_EQ(state().bottomPanel->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(state().backingPanel->getScaleY(), 1.2f);
    EXPECT_EQ(state().cornerPicture->getZOrder(), -6);
    EXPECT_EQ(scene->strip().container()->getZOrder(), 70);
}

// Builds the face twice, with nothing chosen and with item 4 everywhere, and compares each layer's
// picture, place and order. A last part shows that a lens put on by a tap and one built with the
// scene sit at different points.
TEST_F(MakeUp2, TheFaceIsBuiltFromTheSharedIndices) {
    struct Layer {
        const char* what;
        const engine::Node* node;
        std::string picture;
        engine::Vec2 at;
        int z;
    };
    // An item not worn is not left out of the scene; its sprite waits here, out of sight.
    const engine::Vec2 parked{10000, 10000};
    // Reads state() when called, so call it only after open(); the nodes of an earlier scene are
    // no use then.
    const auto layers = [&](int n) {
        const bool chosen = n != kNoItem;
        // With nothing chosen the sprite still carries item 1's picture: the hair is "hair-4.png"
        // for 4 and "hair-1.png" for none.
        const auto item = [&](const char* pattern) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, chosen ? n : 1);
            return std::string(name);
        };
        const auto at = [&](engine::Vec2 p) { return chosen ? p : parked; };
        const mk::State& s = state();
        // Some rows leave the pattern. The body, eye back and base eye are the same in both runs,
        // the base lashes sit at 596 or 597, and the towel goes the other way: on the face with
        // nothing chosen, away with hair on.
        return std::vector<Layer>{
            {"body", s.body, "makeup_character_2.png", {384, 512}, 2},
            {"eye back", s.eyeBack, "makeup_eye-back.png", {384, 513}, 3},
            {"base eye", s.baseEye, "eye_color_(1).png", {354, 585}, 3},
            {"eye shadow", s.family(Family::EyeShadow).worn, item("eye_shadow_(%d).png"),
             at({355, 614}), 4},
            {"base lashes", s.baseLashes, "eye_lash_(1).png", {343, chosen ? 597.f : 596.f}, 4},
            {"lashes", s.family(Family::Eyebrow).worn, item("eye_lash_(%d).png"), at({343, 597}),
             5},
            {"eye colour", s.family(Family::Eyeball).worn, item("eye_color_(%d).png"),
             at({351, 583}), 5},
            {"lips", s.family(Family::Lipstick).worn, item("glowsi_lips_(%d).png"), at({357, 440}),
             5},
            {"blush", s.family(Family::Blush).worn, item("blush_(%d).png"), at({381, 492}), 5},
            {"dress", s.family(Family::Dress).worn, item("dress_ (%d).png"), at({384, 204}), 5},
            {"towel", s.towel, "MakeOver_character_towel.png",
             chosen ? engine::Vec2{12000, 12000} : engine::Vec2{365, 778}, 3},
            {"hair", s.family(Family::Hair).worn, item("hair-%d.png"), at({383, 510}), 5},
            {"earrings", s.family(Family::Earing).worn, item("EARING_%d.png"), at({391, 456}), 5},
            {"necklace", s.family(Family::Neckless).worn, item("NECKLESS_%d.png"), at({390, 238}),
             5},
            {"crown", s.family(Family::Crown).worn, item("CROWN_%d.png"), at({348, 810}), 5},
        };
    };
    for (int n : {kNoItem, 4}) {
        SCOPED_TRACE(n);
        // Must be set before open(), like the indices below, because the face takes its pictures
        // from them while it is built.
        character_no = 2;
        // Writes through each definition's pointer, so all the families change together. The test
        // therefore cannot tell which single index moves the towel or the base lashes.
        for (const mk::FamilyDef& f : mk::kFamilyDefs) {
            *f.index = n;
        }
        open(&MakeUp_2::scene);
        for (const Layer& l : layers(n)) {
            SCOPED_TRACE(l.what);
            ASSERT_NE(l.node, nullptr);
            EXPECT_EQ(l.node->getParent(), scene);
            EXPECT_EQ(dynamic_cast<const engine::Sprite*>(l.node)->imageFile(), l.picture);
            EXPECT_EQ(l.node->getPosition(), window(l.at));
            EXPECT_EQ(l.node->getZOrder(), l.z);
            EXPECT_FLOAT_EQ(l.node->getScaleX(), sx());
        }
    }

    // The lens applied here sits at (354, 585); rebuilt on the next visit at (351, 583).
    open(&MakeUp_2::scene);
    openFamily(Family::Eyeball);
    tapThumb(Family::Eyeball, 2);
    EXPECT_EQ(state().family(Family::Eyeball).worn->getPosition(), window({354, 585}));
    // The tap stored 2 in the shared index, which outlives the scene, so the new face is built
    // with that lens.
    open(&MakeUp_2::scene);
    EXPECT_EQ(state().family(Family::Eyeball).worn->getPosition(), window({351, 583}));
    EXPECT_EQ(state().family(Family::Eyeball).worn->imageFile(), "eye_color_(2).png");
}

// The tools are tapped one after another in the same scene, so each step also shows that opening a
// strip closes the one before.
TEST_F(MakeUp2, EachToolOpensItsFamilysStripOnItsPage) {
    for (const mk::OpenerDef& o : mk::kOpeners) {
        SCOPED_TRACE(mk::def(o.family).name);
        const int selections = plays("selection button.mp3");
        tapTool(o.row);
        EXPECT_EQ(plays("selection button.mp3"), selections + 1);
        // Exactly one family in the list: the new strip is open and the previous one is not.
        EXPECT_EQ(openStrips(), std::vector<Family>{o.family});
        EXPECT_TRUE(state().backingPanel->isVisible());
        EXPECT_TRUE(strip(o.family).layer()->isTouchEnabled());
        // A strip always opens at its top: the glide brought it back into the band.
        const SlidingLayer* layer = strip(o.family).layer();
        EXPECT_EQ(layer->edgeState(), SlidingLayer::EdgeState::Free);
    }
    // Decorations beside the tools take no taps.
    for (mk::ToolRow row : {mk::LashBottle, mk::EyeShadowPalette, mk::BlushPanel}) {
        // A fresh scene each time, with no strip open and no sounds heard, so the checks below can
        // ask for none at all.
        open(&MakeUp_2::scene);
        const engine::Vec2 home = mk::kTools[row].home;
        goToPage(mk::kTools[row].page);
        // A corner of the decoration no tool covers.
        const engine::Rect box = tool(row)->boundingBox();
        // The box is in window units while tap() takes design units, hence the way back through
        // design(). The 2 keeps the point just inside the edge.
        const engine::Vec2 corner = design({box.minX() + 2, box.minY() + 2});
        tap(row == mk::LashBottle ? engine::Vec2{home.x - 20, home.y} : corner);
        EXPECT_EQ(plays("selection button.mp3"), 0) << row;
        EXPECT_TRUE(openStrips().empty());
    }
}

TEST_F(MakeUp2, TheLashesLineIsSaidOncePerVisit) {
    tapTool(mk::PanelBrush);
    tapTool(mk::PanelBrush);
    // The second tap clicks again but does not speak.
    EXPECT_EQ(plays("the lashes.mp3"), 1);
    EXPECT_EQ(plays("selection button.mp3"), 2);
    open(&MakeUp_2::scene); // (the sounds heard so far are forgotten)
    tapTool(mk::PanelBrush);
    // One again after the history was emptied by open(), so this is a new play: the new visit may
    // speak once more.
    EXPECT_EQ(plays("the lashes.mp3"), 1);
}

// The drag runs from the comb almost to the left edge, far enough to turn a page had it begun
// elsewhere. The touch stays the comb's, so its strip opens although the finger lifts far away.
TEST_F(MakeUp2, ATouchThatStartsOnAToolNeverPages) {
    const engine::Vec2 comb = centreOf(tool(mk::Comb));
    down(comb);
    moves({{comb.x - 100, comb.y}, {comb.x - 300, comb.y}, {20, comb.y}});
    up({20, comb.y});
    // Longer than the 0.2 s snap, so a page turn would have ended and would show in both checks.
    seconds(0.5);
    EXPECT_EQ(scene->strip().currentPage(), 1);
    EXPECT_EQ(scene->strip().container()->getPositionX(), 0);
    EXPECT_EQ(openStrips(), std::vector<Family>{Family::Hair});
}

// Each case swipes once with a strip open. At either end of the pages the swipe leads nowhere, and
// the strip and its backing panel must stay.
TEST_F(MakeUp2, OnlyARealPageChangeClosesTheOpenStrip) {
    struct Case {
        const char* what;
        int page;
        Family open;
        bool left;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"left from page 2", 2, Family::Lipstick, true, true},
        {"right from page 2", 2, Family::Lipstick, false, true},
        {"left on the last page", 5, Family::Crown, true, false},
        {"right on page 1", 1, Family::Hair, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(&MakeUp_2::scene);
        openFamily(c.open);
        // Opening the family also goes to its page; the table's page numbers have to agree, or the
        // swipe would test another case.
        ASSERT_EQ(scene->strip().currentPage(), c.page);
        if (c.left) {
            swipeLeft();
        } else {
            swipeRight();
        }
        // Shows that the swipe really did, or did not, change the page, so the strip is not judged
        // on a false premise.
        EXPECT_EQ(scene->strip().currentPage() != c.page, c.closes);
        EXPECT_EQ(openStrips().empty(), c.closes);
        EXPECT_EQ(state().backingPanel->isVisible(), !c.closes);
    }
}

TEST_F(MakeUp2, AToolIsFoundWhereItShowsWhileThePageStillSlides) {
    // A swipe to page 2; the next touch comes 2 frames into the 0.2 s snap.
    const auto swipeToPage2 = [&] {
        downAt(window({720, 60}));
        moveAt(window({570, 60}));
        moveAt(window({420, 60}));
        upAt(window({420, 60}));
        frames(2);
        ASSERT_EQ(scene->strip().currentPage(), 2);
    };
    swipeToPage2();
    const engine::Rect shown = tool(mk::EyeShadowBrush)->worldBoundingBox();
    const engine::Vec2 rest = window(mk::kTools[mk::EyeShadowBrush].home);
    // The rest of the test means something only while the brush is away from its resting place;
    // with a faster snap it stops here.
    ASSERT_FALSE(shown.containsPoint(rest)); // still on its way

    // Where the brush will rest, it does not show yet: nothing opens.
    tap(design(rest));
    EXPECT_TRUE(openStrips().empty());
    // Where it shows, it is hit.
    open(&MakeUp_2::scene);
    swipeToPage2();
    // Measured again, since the new scene has its own brush; the box follows the sliding
    // container.
    const engine::Rect now = tool(mk::EyeShadowBrush)->worldBoundingBox();
    tap(design({now.midX(), now.midY()}));
    EXPECT_EQ(openStrips(), std::vector<Family>{Family::EyeShadow});
}

// Compares the number of nodes and touch handlers before and after heavy use, to catch anything
// added per tap and never removed.
TEST_F(MakeUp2, AThousandOpeningsAndTapsLeaveTheTreeAsItWas) {
    const auto count = [&] { return harness().findAll([](engine::Node*) { return true; }).size(); };
    openFamily(Family::Eyeball); // a burst family
    tapThumb(Family::Eyeball, 1);
    // Lets the first burst finish, so the baseline holds the worn lens but no passing particles.
    seconds(3);
    const std::size_t nodes = count();
    const std::size_t handlers = harness().engine().touchDispatcher().handlerCount();

    for (int i = 0; i < 1000; ++i) {
        tap(centreOf(tool(mk::Comb)));
    }
    seconds(1);
    EXPECT_EQ(count(), nodes);
    EXPECT_EQ(harness().engine().touchDispatcher().handlerCount(), handlers);

    // Sparkles and bursts go when they are done; the latest stays readable.
    openFamily(Family::Eyeball);
    // Taps items 1 to 5 in turn, with no wait in the loop for a burst to end, so several may be
    // alive at once.
    for (int i = 0; i < 100; ++i) {
        tapThumb(Family::Eyeball, i % 5 + 1);
    }
    ASSERT_NE(scene->completeParticle(), nullptr);
    seconds(3);
    EXPECT_EQ(count(), nodes);
    EXPECT_EQ(scene->completeParticle()->file(), "ToolFinish_phase1.plist");
    EXPECT_EQ(state().burst.get(), scene->completeParticle());
    // The last burst has left the tree, and so is not in the count, but the state still holds it;
    // that is why its file can be read.
    EXPECT_EQ(scene->completeParticle()->getParent(), nullptr);
}

// The strip is open and would normally answer. Once the change of scene is under way, a tap on it
// must neither choose an item nor make a sound.
TEST_F(MakeUp2, AnOpenStripTakesNoTapsWhileTheSceneLeaves) {
    openFamily(Family::Hair);
    goToPage(1);
    tap({85, 930}); // settings
    seconds(1.2);
    tap({85, 790}); // the activity list: 2 s until the scene changes
    // Falls within the 2 s before the change, when the strip is still there to be hit.
    tapThumb(Family::Hair, 3);
    EXPECT_EQ(hair_no, kNoItem);
    EXPECT_EQ(plays("Hair.mp3"), 0);
    // Just past the 2 s: the ignored tap has not stopped or delayed the change.
    seconds(2.1);
    EXPECT_EQ(screenName(), "LevelScreen");
}

} // namespace
