// The dress-up scene's assembly: the outfit made whole on entering, the full-length girl
// built from the shared indices, the strips and the panel behind them, the category bar
// and its slide, the touch locks and the shared strip variables.
#include "activities/dressup/DressupFixture.h"

#include "base/SharedState.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/QelScrollingMenu.h"
#include "toolkit/SlidingLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using dressup::Category;
using salon::test::DressUpTest;
namespace du = dressup;

// Tests here either take the scene the fixture has ready or write the shared indices and call
// open(), in that order, because the scene reads those indices while it is being built. The window
// is a constructor argument so that a derived fixture can run the same checks at other
// proportions.
class DressUp6 : public DressUpTest {
protected:
    explicit DressUp6(engine::Size window = {768.f, 1024.f}) : DressUpTest(window) {}
    // Kept as a member rather than a test body so that two fixtures with different windows can run
    // it; the two tests of the same name just call it.
    void theGirlIsBuiltFromTheSharedIndices();
};
// A window stretched more across than up, so a point scaled along the wrong axis shows.
class StretchedDressUp6 : public DressUp6 {
protected:
    // 1536 / 768 doubles x while 1024 / 1024 leaves y alone: the design point (384, 532) belongs
    // at (768, 532), and a swapped axis would miss it.
    StretchedDressUp6() : DressUp6({1536.f, 1024.f}) {}
};

// The makeup's face families' strips: no control here opens one, so none is built.
const std::vector<SlidingLayer**> kFaceStrips = {
    &scliding_layer_eyeball, &scliding_layer_eye_shadow, &scliding_layer_eye_brow,
    &scliding_layer_lipstick, &scliding_layer_blush};

// Gives the addresses of the shared indices, so a caller can overwrite them all in one loop. An
// index missing from this list would carry its value over from an earlier scene.
std::vector<int*> allIndices() {
    return {&hair_no,   &eyeball_no, &eyeshadow_no, &eyebrow_no,     &lipstick_no,
            &blush_no,  &earing_no,  &neckless_no,  &dress_no,       &crown_no,
            &bottom_no, &top_no,     &shoes_no,     &megic_stick_no, &wings_no};
}

TEST_F(DressUp6, CreationLeavesEveryStripBuiltClosedAndShared) {
    // Creation reads the previous value to decide the outfit and then leaves 6 here, so a test
    // that needs another origin has to set it before each open().
    EXPECT_EQ(level_selected, 6);
    for (std::size_t i = 0; i < du::kCategories; ++i) {
        SCOPED_TRACE(du::kCategoryDefs[i].item.name);
        const ItemStrip& s = state().categories[i].strip;
        // Asserted rather than expected, because the lines below go through this pointer.
        ASSERT_NE(s.layer(), nullptr);
        EXPECT_EQ(s.layer()->getParent(), scene);
        EXPECT_EQ(s.layer()->getZOrder(), 5);
        EXPECT_FALSE(s.isOpen());
        EXPECT_FALSE(s.layer()->isTouchEnabled());
        // sharedStrip holds the address of a global strip variable, so one dereference gives the
        // strip it points at now; the check is for the same object, not an equal one.
        EXPECT_EQ(*du::kCategoryDefs[i].sharedStrip, s.layer());
    }
    for (SlidingLayer** face : kFaceStrips) {
        EXPECT_EQ(*face, nullptr);
    }

    const engine::Sprite* panel = state().backingPanel;
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->imageFile(), "makeup_vertical_penal.png");
    EXPECT_EQ(panel->getPosition(), window({699, 566}));
    EXPECT_FLOAT_EQ(panel->getScaleY(), sy());
    EXPECT_EQ(panel->getZOrder(), 5);
    const engine::Sprite* behind = state().scrollDown;
    EXPECT_EQ(behind->imageFile(), "dressup_dummy_scroll_down.png");
    EXPECT_EQ(behind->getPosition(), window({704, 128}));
    // Below the girl's lowest layer, which has z-order 2, so this picture is drawn behind her.
    EXPECT_EQ(behind->getZOrder(), -6);
}

TEST_F(DressUp6, TheGirlIsBuiltFromTheSharedIndices) {
    theGirlIsBuiltFromTheSharedIndices();
}
TEST_F(StretchedDressUp6, TheGirlIsBuiltFromTheSharedIndices) {
    theGirlIsBuiltFromTheSharedIndices();
}

void DressUp6::theGirlIsBuiltFromTheSharedIndices() {
    // One expected sprite: `at` is in design points and goes through window() before comparing,
    // and `stretch` multiplies the window's own ratio on each axis.
    struct Layer {
        du::GirlRow row;
        std::string picture;
        engine::Vec2 at;
        int z;
        engine::Vec2 stretch{1, 1};
    };
    // A layer that is not worn still exists and keeps a picture; it is just placed at this far-off
    // design point.
    const engine::Vec2 parked{10000, 10000};
    // Builds the expected table for one value n shared by all the indices. The rows with z-order 5
    // must stay in the order the scene makes them, since the loop below checks that order too.
    const auto layers = [&](int n) {
        const bool chosen = n != kNoItem;
        // The pattern must hold exactly one %d. With n = 4 the top becomes "DressUP_top_ (4).png";
        // with kNoItem it falls back to "DressUP_top_ (1).png".
        const auto item = [&](const char* pattern) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, chosen ? n : 1);
            return std::string(name);
        };
        // For layers that leave the view when nothing is chosen. Shoes, hair and the base layers
        // don't use it as they stay on her, and the dress runs the other way: in place without a
        // choice, parked with one.
        const auto at = [&](engine::Vec2 p) { return chosen ? p : parked; };
        // With every index chosen, top and bottom are worn and the dress waits.
        return std::vector<Layer>{
            {du::BottomPanel, "MakeOver_panel.png", {384, 218}, 10, {1, 1.5f}},
            {du::Wings, item("DressUP_wings_ (%d).png"), at({381, 714}), 2},
            {du::Body, "DressUp_character-3.png", {384, 532}, 2},
            {du::EyeShadow, item("DressUP_eye_shadow_ (%d).png"), at({362, 875}), 3},
            {du::EyeBack, "DressUp_eye-back.png", {384, 533}, 3},
            {du::BaseEyeColour, "DressUP_eye_color_1.png", {365, 862}, 3},
            {du::BaseLashes, item("DressUP_eye_lash_ (%d).png"), {357, 867}, 4},
            {du::Lashes, item("DressUP_eye_lash_ (%d).png"), at({357, 867}), 5},
            {du::EyeColour, item("DressUP_eye_color_%d.png"), at({365, 862}), 5},
            {du::BaseLips, "DressUP_glowsi_lips_ (1).png", {363, 803}, 5},
            {du::Lips, item("DressUP_glowsi_lips_ (%d).png"), at({363, 803}), 5},
            {du::Blush, item("DressUP_blush_ (%d).png"), at({372, 820}), 5},
            {du::Shoes, item("DressUP_shoes_ (%d).png"), {406, 279}, 5},
            {du::Dress,
             item("DressUP_dress_ (%d).png"),
             chosen ? parked : engine::Vec2{351, 385},
             5,
             {1.1f, 1}},
            {du::Top, item("DressUP_top_ (%d).png"), at({386, 639}), 5},
            {du::Necklace, item("DressUP_nackleas_ (%d).png"), at({373, 722}), 5},
            {du::Hair, item("DressUP_hair_ (%d).png"), {397, chosen ? 767.f : 766.f}, 5},
            {du::Earrings, item("DressUP_ear_ring_ (%d).png"), at({374, 815}), 5},
            {du::Crown, item("DressUP_crown_ (%d).png"), at({365, 946}), 5},
            {du::Bottom, item("DressUP_bottom_ (%d).png"), at({378, 530}), 5, {1.1f, 1}},
            {du::Wand, item("DressUP_magick_stick_ (%d).png"), at({539, 610}), 5},
        };
    };
    // The two values take both branches of the table. 4 also differs from the fallback picture 1,
    // so a layer that ignored its index would be noticed.
    for (int n : {kNoItem, 4}) {
        SCOPED_TRACE(n);
        character_no = 3;
        for (int* index : allIndices()) {
            *index = n;
        }
        open(&DressUp_6::scene);
        const std::vector<Layer> expected = layers(n);
        // A girl row added to the scene without an entry in the table stops the test here.
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(du::kGirlRows));
        const auto& children = scene->getChildren();
        // Starts below any valid position, so a first match at index 0 still counts as greater.
        std::ptrdiff_t lastFive = -1;
        for (const Layer& l : expected) {
            SCOPED_TRACE(l.row);
            const engine::Sprite* sprite = layer(l.row);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getParent(), scene);
            EXPECT_EQ(sprite->imageFile(), l.picture);
            EXPECT_EQ(sprite->getPosition(), window(l.at));
            EXPECT_EQ(sprite->getZOrder(), l.z);
            // On the stretched window the dress expects 1.1 * 2 = 2.2 across and 1 * 1 = 1 up.
            EXPECT_FLOAT_EQ(sprite->getScaleX(), l.stretch.x * sx());
            EXPECT_FLOAT_EQ(sprite->getScaleY(), l.stretch.y * sy());
            // Equal z-orders draw in the order the layers were made.
            if (l.z == 5) {
                const auto at = std::find(children.begin(), children.end(), sprite);
                EXPECT_GT(at - children.begin(), lastFive);
                lastFive = at - children.begin();
            }
        }
    }
}

TEST_F(DressUp6, EnteringMakesTheOutfitWhole) {
    struct Case {
        const char* what;
        int level, dress, top, bottom;
        int topAfter, bottomAfter;
        bool dressWorn;
    };
    // The first and third rows differ only in the level. Coming from 2, the chosen dress wins and
    // top and bottom are cleared; coming from 6, the same indices keep top and bottom and the
    // dress is parked.
    const std::vector<Case> cases = {
        {"a dress chosen in the makeup, last", 2, 3, 2, 4, kNoItem, kNoItem, true},
        {"the makeup last, no dress chosen", 2, kNoItem, 2, 4, 2, 4, false},
        {"this scene last, with a dress index", 6, 3, 2, 4, 2, 4, false},
        {"the makeup dressed her, only a bottom kept", 2, 5, kNoItem, 4, kNoItem, kNoItem, true},
        {"nothing ever chosen", 0, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again on each round, because the previous open() left it at 6.
        level_selected = c.level;
        dress_no = c.dress;
        top_no = c.top;
        bottom_no = c.bottom;
        open(&DressUp_6::scene);
        EXPECT_EQ(level_selected, 6);
        EXPECT_EQ(top_no, c.topAfter);
        EXPECT_EQ(bottom_no, c.bottomAfter);
        // The dress index survives even where the dress is not worn, as in the third row.
        EXPECT_EQ(dress_no, c.dress);
        const engine::Vec2 parked = window({10000, 10000});
        EXPECT_EQ(layer(du::Dress)->getPosition() != parked, c.dressWorn);
        EXPECT_EQ(layer(du::Top)->getPosition() != parked, !c.dressWorn);
        EXPECT_EQ(layer(du::Bottom)->getPosition() != parked, !c.dressWorn);
        // No picture is numbered after "none".
        for (const engine::Sprite* s : state().girl) {
            EXPECT_EQ(s->imageFile().find("100"), std::string::npos) << s->imageFile();
        }
    }
    // The dress the makeup chose is the one worn.
    level_selected = 2;
    // Top and bottom are still kNoItem from the last row, and the level was just put back to 2, so
    // this index decides the picture.
    dress_no = 3;
    open(&DressUp_6::scene);
    EXPECT_EQ(layer(du::Dress)->imageFile(), "DressUP_dress_ (3).png");
}

TEST_F(DressUp6, TheBarWaitsOffTheLeftEdgeAndSlidesInFromHalfASecond) {
    const float w = director().getWinSize().width;
    enterFor(0);
    const QelScroll* bar = state().bar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), scene);
    EXPECT_EQ(bar->getZOrder(), 20);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->fetchCount(), 11);
    // Tags and picture numbers count from 1, the button array from 0.
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(state().barButtons[static_cast<std::size_t>(n - 1)]->getTag(), n);
        char name[32];
        std::snprintf(name, sizeof name, "DressUp_button_%d.png", n);
        EXPECT_EQ(
            state().barButtons[static_cast<std::size_t>(n - 1)]->getNormalImage()->imageFile(),
            name);
    }
    EXPECT_EQ(bar->getPosition(), engine::Vec2(-w, 0));
    // Just short of the half second, so the bar must not have moved at all.
    seconds(0.45);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(-w, 0));
    // Half way through the slide, at constant speed (a frame of slack).
    seconds(0.55);
    // One second in, half of the one-second slide is done: on a 768 wide window the bar is near
    // -384, give or take 25.6.
    EXPECT_NEAR(bar->getPositionX(), -w / 2, w / 30);
    EXPECT_EQ(bar->getPositionY(), 0);
    // This makes 1.55 s, past the end at 1.5 s, so the position can be compared exactly.
    seconds(0.55);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 0));
}

// A plain TEST, since each case needs its own window and therefore builds its own fixture inside
// the loop.
TEST(DressUpBar, SpacingAndScaleFollowTheWindow) {
    struct Case {
        engine::Size window;
        int gap; // the integer part of 80 W / 768
        bool smaller;
    };
    // The smaller buttons belong to exactly 320 x 480; 321 x 480 and 320 x 481 are near misses
    // that must keep full size. The gap is cut, not rounded: 360 gives 37.5 and so 37.
    const std::vector<Case> cases = {
        {{768, 1024}, 80, false}, {{320, 480}, 33, true},  {{321, 480}, 33, false},
        {{320, 481}, 33, false},  {{360, 640}, 37, false}, {{1536, 1024}, 160, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        salon::test::ActivityFixture<DressUp_6> f(c.window);
        const dressup::State& s = f.scene->state();
        const float scale = f.scene->meanRatio() * (c.smaller ? 0.9f : 1.f);
        for (const engine::MenuItemImage* b : s.barButtons) {
            EXPECT_FLOAT_EQ(b->getScaleX(), scale);
            EXPECT_FLOAT_EQ(b->getScaleY(), scale);
        }
        // Neighbours' centres lie a scaled button width and the gap apart.
        for (std::size_t i = 0; i + 1 < s.barButtons.size(); ++i) {
            // The content size is unscaled, so the button's scale has to be applied before the gap
            // is added.
            const float width = s.barButtons[i]->getContentSize().width * scale;
            EXPECT_NEAR(s.barButtons[i + 1]->getPositionX() - s.barButtons[i]->getPositionX(),
                        width + static_cast<float>(c.gap), 1e-3);
        }
        EXPECT_EQ(s.bar->basePoint(), f.window({100, 140}));
    }
}

TEST_F(DressUp6, TheBarAndTheStripsFollowTheScenesTouchLocks) {
    // During the intro: the bar has slid in but takes no taps.
    enterFor(2.0);
    audio().clearHistory();
    tapCategory(1);
    EXPECT_EQ(plays("selection button.mp3"), 0);
    EXPECT_TRUE(openStrips().empty());
    EXPECT_FALSE(state().backingPanel->isVisible());
    // ... and takes them once the scene does.
    seconds(1.3);
    // Without the lock lifted, the taps that follow would prove nothing, so the test stops here.
    ASSERT_TRUE(scene->isTouchEnabled());
    tapCategory(1);
    EXPECT_EQ(plays("selection button.mp3"), 1);
    EXPECT_EQ(openStrips(), std::vector<Category>{Category::Bottom});

    // After the activity-list button, neither the bar nor the open strip answers.
    const int bottom = bottom_no;
    scene->Level();
    // Cleared after Level(), so that the empty history below speaks for the two taps alone.
    audio().clearHistory();
    tapThumb(Category::Bottom, 2);
    tapCategory(2);
    EXPECT_EQ(bottom_no, bottom);
    EXPECT_TRUE(audio().effectHistory().empty());
    EXPECT_EQ(openStrips(), std::vector<Category>{Category::Bottom});
    seconds(2.0);
    EXPECT_EQ(screenName(), "LevelScreen");
}

TEST_F(DressUp6, TheSharedStripVariablesNeverPointAtAStripThatIsGone) {
    // Opening a category builds its strip anew: the variable follows.
    tapCategory(3);
    EXPECT_EQ(scliding_layer_dress, strip(Category::Dress).layer());

    // A new dress-up made before this one goes keeps its own strips there.
    open(&DressUp_6::scene);
    // The old scene's clean-up may clear a variable only if it still points at its own strip;
    // otherwise it would wipe what the new scene has just stored.
    for (std::size_t i = 0; i < du::kCategories; ++i) {
        EXPECT_EQ(*du::kCategoryDefs[i].sharedStrip, state().categories[i].strip.layer());
    }

    // Gone with the scene.
    back();
    frames(2);
    ASSERT_EQ(screenName(), "LevelScreen");
    for (const du::CategoryDef& c : du::kCategoryDefs) {
        // A variable left set here would point at a destroyed layer.
        EXPECT_EQ(*c.sharedStrip, nullptr) << c.item.name;
    }
    for (SlidingLayer** face : kFaceStrips) {
        EXPECT_EQ(*face, nullptr);
    }
}

} // namespace
