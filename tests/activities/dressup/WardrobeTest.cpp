// What a tap does in the dress-up: a category button opens its strip; a thumbnail says its
// line by chance, plays its effect, stores the item, sparkles and puts the item on the
// girl; a dress and a top-and-bottom pair keep each other out; the choices travel to and
// from the makeup.
#include "activities/dressup/DressupFixture.h"

#include "activities/makeup/MakeUp_2.h"
#include "base/SharedState.h"
#include "engine/core/WeakPtr.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/SlidingLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using dressup::Category;
using salon::test::DressUpTest;
namespace du = dressup;

// Drives the dress-up by taps on the bar and the strips, then compares the sound history, the
// shared item index, the worn sprite and the sparkles with tables. A thumbnail's spoken line
// depends on a random draw, so the tests choose a seed that gives the wanted result and plant it
// between touch down and touch up. Choices live in global indices, which outlast a scene; that is
// how they survive reopening and reach the makeup. Tests that compare a whole sound history clear
// it just before the tap in question.
class Wardrobe : public DressUpTest {};

// The pattern must hold one %d. A name longer than 95 characters would be cut.
std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

TEST_F(Wardrobe, EachCategoryButtonOpensItsStrip) {
    struct Strip {
        const char* thumbnails;
        float spacing, heightAdjust;
        engine::Vec2 factor{1, 1};
    };
    const std::vector<Strip> strips = {
        {"DressUp_bottom_thumb_ (%d).png", 8, 10},
        {"CROWN_THUMB_%d.png", 5, 10},
        {"DressUP_dress_thumb_ (%d).png", 10, 10},
        {"EARING_THUMB_%d.png", -20, -70, {0.9f, 0.8f}},
        {"hair_thumb_(%d).png", -15, -35},
        {"NECKLESS_THUMB_%d.png", -15, -35},
        {"shoes_thumb_ (%d).png", 5, -10},
        {"magick_stick_thumb_ (%d).png", -15, -50, {1, 0.85f}},
        {"dressup_top_thumb_ (%d).png", 5, 10},
        {"winge_thumb_ (%d).png", 5, 10},
    };
    for (int tag = 1; tag <= 10; ++tag) {
        const Category c = category(tag);
        const Strip& e = strips[static_cast<std::size_t>(tag - 1)];
        SCOPED_TRACE(du::def(c).item.name);
        // Held weakly: the strip before is released, and a new one may take its address.
        const engine::WeakPtr<SlidingLayer> before = const_cast<SlidingLayer*>(strip(c).layer());
        audio().clearHistory();
        tapCategory(tag);

        std::vector<std::string> heard = {"selection button.mp3"};
        if (tag == 7) {
            heard.push_back("i need a pertty pair of shoes can you help me.mp3");
        }
        EXPECT_THAT(audio().effectHistory(), ::testing::ElementsAreArray(heard));
        EXPECT_EQ(openStrips(), std::vector<Category>{c});
        EXPECT_TRUE(state().backingPanel->isVisible());

        // Built anew, shared, and the one before gone from the scene.
        const SlidingLayer* layer = strip(c).layer();
        EXPECT_NE(layer, before.get());
        EXPECT_EQ(*du::def(c).sharedStrip, layer);
        EXPECT_TRUE(layer->isTouchEnabled());
        EXPECT_EQ(layer->getParent(), scene);
        EXPECT_EQ(scene->getChildren().end(), std::find(scene->getChildren().begin(),
                                                        scene->getChildren().end(), before.get()));

        // The strip's row: pictures, scale, spacing and the panel's height.
        float lastY = 0;
        float lastHalf = 0;
        for (int n = 1; n <= 5; ++n) {
            const engine::MenuItemImage* thumb = strip(c).thumbnail(n);
            EXPECT_EQ(thumb->getNormalImage()->imageFile(), numbered(e.thumbnails, n));
            EXPECT_FLOAT_EQ(thumb->getScaleX(), e.factor.x * sx());
            EXPECT_FLOAT_EQ(thumb->getScaleY(), e.factor.y * sy());
            const float half = thumb->getContentSize().height * thumb->getScaleY() / 2;
            if (n > 1) {
                EXPECT_NEAR(lastY - thumb->getPositionY(), lastHalf + half + e.spacing * sy(),
                            1e-3);
            }
            lastY = thumb->getPositionY();
            lastHalf = half;
        }
        const float h = strip(c).thumbnail(1)->getContentSize().height;
        EXPECT_NEAR(strip(c).panel()->getContentSize().height, 5 * (h + e.heightAdjust) * sy(),
                    1e-3);
    } // Every picture and sound named is in the pack.
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

TEST_F(Wardrobe, TheShoesAskForHelpAtEveryTapOfTheirButton) {
    for (int i = 0; i < 3; ++i) {
        tapCategory(7);
        // Moves to another category, so that the next tap on the shoes opens a closed strip. Three
        // rounds of two taps give the six clicks counted below.
        tapCategory(1);
    }
    EXPECT_EQ(plays("i need a pertty pair of shoes can you help me.mp3"), 3);
    EXPECT_EQ(plays("selection button.mp3"), 6);
}

// The bar's buttons fire what the touch began on (or last moved to), not what lies under
// the lifted finger: on the small window a finger lifted 40 points off its button without
// a move still opens the button's category; one that dragged 15 points does not.
class SmallWardrobe : public DressUpTest {
protected:
    SmallWardrobe() : DressUpTest({320.f, 480.f}) {}
};

TEST_F(SmallWardrobe, TheBarFiresTheButtonTheTouchBeganOn) {
    struct Case {
        const char* what;
        float moveBy; // 0: no move
        float liftBy;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"lifted 40 to the right, no move", 0, 40, true},
        {"lifted 40 to the left, no move", 0, -40, true},
        {"moved 10 right, lifted there", 10, 10, true},
        {"moved 20 right, lifted there", 20, 20, false},
    };
    const int tag = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->remove_scrollImages();
        showOnBar(tag);
        const engine::Vec2 at = barButtonAt(tag);
        const float halfWidth =
            state().barButtons[static_cast<std::size_t>(tag - 1)]->worldBoundingBox().size.width /
            2;
        ASSERT_LT(halfWidth, 40.f); // the lift is off the button
        downAt(at);
        if (c.moveBy != 0) {
            moveAt({at.x + c.moveBy, at.y});
        }
        upAt({at.x + c.liftBy, at.y});
        seconds(1.0);
        EXPECT_EQ(openStrips(),
                  c.opens ? std::vector<Category>{category(tag)} : std::vector<Category>{});
    }
}

TEST_F(Wardrobe, ButtonElevenOnlyShowsThePanel) {
    // First with no strip open: the panel appears without even the click that the other buttons
    // make.
    tapCategory(11);
    EXPECT_TRUE(state().backingPanel->isVisible());
    EXPECT_TRUE(audio().effectHistory().empty());
    EXPECT_TRUE(openStrips().empty());

    // An open strip stays open and touchable.
    tapCategory(4);
    audio().clearHistory();
    tapCategory(11);
    EXPECT_TRUE(audio().effectHistory().empty());
    EXPECT_EQ(openStrips(), std::vector<Category>{Category::Earing});
    EXPECT_TRUE(strip(Category::Earing).layer()->isTouchEnabled());

    // A thumbnail handler given no item (a wrong tag, no sender) changes nothing.
    const int earing = earing_no;
    // Handlers take the item from the sender's tag. This button has tag 6, one past the five
    // thumbnails.
    scene->earing_thumb_clicked(state().barButtons[5]);
    scene->earing_thumb_clicked(nullptr);
    EXPECT_EQ(earing_no, earing);
    EXPECT_TRUE(audio().effectHistory().empty());
}

// What a tap on item 3 should do in one category. The modulus is what the random draw is reduced
// by when deciding whether the line is spoken. Sparkle and worn positions are design points, and a
// row has at most two sparkles, as the scene keeps two slots.
struct Expected {
    Category category;
    const char* effect;
    unsigned modulus;
    const char* line;
    const char* particle; // null: the completion burst
    std::vector<engine::Vec2> sparkleAt;
    const char* worn; // with item 3
    engine::Vec2 wornAt;
};

// The tables are function statics, built on the first call, so the returned reference stays valid.
// The earrings have two sparkle points, one on either side of their layer's x of 374. A bottom put
// on by a tap sits at x 382, while one built on entering sits at 378.
const std::vector<Expected>& categories() {
    static const char* beautiful = "wow i am looking beautiful.mp3";
    static const char* stunning = "wow they look stunning on me.mp3";
    static const std::vector<Expected> rows = {
        {Category::Bottom,
         "Hair.mp3",
         5,
         beautiful,
         nullptr,
         {},
         "DressUP_bottom_ (3).png",
         {382, 530}},
        {Category::Crown,
         "Crown.mp3",
         5,
         stunning,
         "lips.plist",
         {{365, 946}},
         "DressUP_crown_ (3).png",
         {365, 946}},
        {Category::Dress,
         "Dress.mp3",
         5,
         beautiful,
         nullptr,
         {},
         "DressUP_dress_ (3).png",
         {351, 385}},
        {Category::Earing,
         "Hair.mp3",
         5,
         beautiful,
         "Earing.plist",
         {{306, 812}, {447, 830}},
         "DressUP_ear_ring_ (3).png",
         {374, 815}},
        {Category::Hair,
         "Hair.mp3",
         5,
         beautiful,
         nullptr,
         {},
         "DressUP_hair_ (3).png",
         {397, 767}},
        {Category::Neckless,
         "Dress.mp3",
         5,
         stunning,
         "lips.plist",
         {{373, 722}},
         "DressUP_nackleas_ (3).png",
         {373, 722}},
        {Category::Shoes,
         "Shoes.mp3",
         5,
         beautiful,
         "lips.plist",
         {{406, 279}},
         "DressUP_shoes_ (3).png",
         {406, 279}},
        {Category::MegicStick,
         "Hair.mp3",
         5,
         stunning,
         "lips.plist",
         {{539, 610}},
         "DressUP_magick_stick_ (3).png",
         {539, 610}},
        {Category::Top, "Hair.mp3", 5, stunning, nullptr, {}, "DressUP_top_ (3).png", {386, 639}},
        {Category::Wings,
         "Hair.mp3",
         14,
         beautiful,
         nullptr,
         {},
         "DressUP_wings_ (3).png",
         {381, 714}},
    };
    return rows;
}

TEST_F(Wardrobe, EachThumbnailPutsItsItemOnWithLineThenEffectThenSparkle) {
    for (const Expected& e : categories()) {
        for (bool lineDue : {true, false}) {
            SCOPED_TRACE(std::string(du::def(e.category).item.name) +
                         (lineDue ? " with" : " without") + " the line");
            open(&DressUp_6::scene);
            tapCategory(static_cast<int>(du::slot(e.category)) + 1);
            const int burstsBefore = bursts();
            audio().clearHistory();
            // Item 3 speaks when r = 4 or r = 2.
            const auto due = [&](std::uint32_t r) {
                return (r % e.modulus == 4 || r % e.modulus == 2) == lineDue;
            };
            tapThumb(e.category, 3, seedWhere(due));

            std::vector<std::string> heard;
            if (lineDue) {
                heard.push_back(e.line);
            }
            heard.push_back(e.effect);
            if (!e.particle) {
                heard.push_back("Sound Particle.m4a"); // the burst's
            }
            EXPECT_THAT(audio().effectHistory(), ::testing::ElementsAreArray(heard));
            EXPECT_EQ(*du::def(e.category).item.index, 3);
            EXPECT_EQ(worn(e.category)->imageFile(), e.worn);
            EXPECT_EQ(worn(e.category)->getPosition(), window(e.wornAt));

            EXPECT_EQ(bursts(), burstsBefore + (e.particle ? 0 : 1));
            for (std::size_t i = 0; i < 2; ++i) {
                engine::ParticleSystem* p = state().sparkles[i].get();
                if (i >= e.sparkleAt.size()) {
                    EXPECT_EQ(p, nullptr);
                    continue;
                }
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->file(), e.particle);
                EXPECT_EQ(p->getParent(), scene);
                EXPECT_EQ(p->getZOrder(), 100);
                EXPECT_EQ(p->getPosition(), window(e.sparkleAt[i]));
            }
        }
    }
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

TEST_F(Wardrobe, TheWingsLineIsRare) {
    // r = uniform mod 14: item n speaks at r = 4 and r = n - 1, so 2 in 14 for items 1 to 4
    // and 1 in 14 for item 5.
    tapCategory(10);
    for (int n = 1; n <= 5; ++n) {
        int speaking = 0;
        // Going through every remainder once gives an exact count of speaking cases instead of an
        // estimate from random taps.
        for (std::uint32_t r = 0; r < 14; ++r) {
            // Taken before each tap, as the count keeps growing over the whole test.
            const int before = plays("wow i am looking beautiful.mp3");
            tapThumb(Category::Wings, n, seedWhere([&](std::uint32_t u) { return u % 14 == r; }));
            const int spoke = plays("wow i am looking beautiful.mp3") - before;
            // The conditional operator binds last, so both comparisons together choose between 1
            // and 0. For item 5 the two remainders coincide at 4, which leaves it one speaking
            // case.
            EXPECT_EQ(spoke, r == 4 || r + 1 == static_cast<std::uint32_t>(n) ? 1 : 0)
                << "item " << n << " r " << r;
            speaking += spoke;
        }
        EXPECT_EQ(speaking, n == 5 ? 1 : 2) << "item " << n;
    }
}

TEST_F(Wardrobe, ADressAndATopAndBottomKeepEachOtherOut) {
    // Looks the sprite up at every call, so it is still right after the scene is reopened below.
    const auto at = [&](Category c) { return worn(c)->getPosition(); };
    const auto picture = [&](Category c) { return worn(c)->imageFile(); };
    // Built with nothing chosen: dress 1 worn, top and bottom 1 waiting.
    ASSERT_EQ(at(Category::Dress), window({351, 385}));

    choose(Category::Top, 2);
    EXPECT_EQ(top_no, 2);
    EXPECT_EQ(bottom_no, 1); // the bottom she now shows
    // A tap clears the index of the side that loses, whereas entering leaves the dress index as it
    // was.
    EXPECT_EQ(dress_no, kNoItem);
    EXPECT_EQ(at(Category::Top), window({386, 639}));
    EXPECT_EQ(at(Category::Bottom), window({382, 530}));
    EXPECT_EQ(picture(Category::Bottom), "DressUP_bottom_ (1).png");
    // Taps park a dress or a top at 15000 and a bottom at 12000, while entering parks at 10000, so
    // the place also tells which path moved the layer.
    EXPECT_EQ(at(Category::Dress), window({15000, 15000}));

    choose(Category::Bottom, 3);
    EXPECT_EQ(top_no, 2);
    EXPECT_EQ(bottom_no, 3);
    EXPECT_EQ(dress_no, kNoItem);
    EXPECT_EQ(at(Category::Top), window({386, 639}));
    EXPECT_EQ(picture(Category::Top), "DressUP_top_ (2).png");
    EXPECT_EQ(at(Category::Bottom), window({382, 530}));

    choose(Category::Dress, 4);
    EXPECT_EQ(top_no, kNoItem);
    EXPECT_EQ(bottom_no, kNoItem);
    EXPECT_EQ(dress_no, 4);
    EXPECT_EQ(at(Category::Dress), window({351, 385}));
    EXPECT_EQ(at(Category::Top), window({15000, 15000}));
    EXPECT_EQ(at(Category::Bottom), window({12000, 12000}));

    // A top again brings back the bottom seen before, and keeps it as the choice.
    choose(Category::Top, 5);
    EXPECT_EQ(top_no, 5);
    // The index was kNoItem after the dress, so the 3 cannot have come from it; the bottom's
    // picture had stayed at item 3 while it was parked.
    EXPECT_EQ(bottom_no, 3);
    EXPECT_EQ(picture(Category::Bottom), "DressUP_bottom_ (3).png");
    EXPECT_EQ(at(Category::Bottom), window({382, 530}));

    // Coming back shows the same outfit.
    open(&DressUp_6::scene);
    EXPECT_EQ(picture(Category::Top), "DressUP_top_ (5).png");
    EXPECT_EQ(at(Category::Top), window({386, 639}));
    EXPECT_EQ(picture(Category::Bottom), "DressUP_bottom_ (3).png");
    // Rebuilt from the indices 5, 3 and kNoItem, so the places are those used on entering: 378
    // here and 10000 for the dress.
    EXPECT_EQ(at(Category::Bottom), window({378, 530}));
    EXPECT_EQ(at(Category::Dress), window({10000, 10000}));
}

TEST_F(Wardrobe, ChoicesTravelBetweenTheMakeupAndTheDressUp) {
    // Replaces the dress-up without updating the fixture's scene pointer, so worn() and state()
    // must wait until open() has run again. The 4.1 seconds carry the makeup past its start before
    // its handlers are used.
    const auto enterMakeup = [&] {
        director().replaceScene(MakeUp_2::scene());
        frames(1);
        seconds(4.1);
        return dynamic_cast<MakeUp_2*>(director().getRunningScene()->getChildren().front());
    };
    // A top and bottom worn here, then a dress chosen in the makeup.
    choose(Category::Top, 2);
    choose(Category::Hair, 4);
    MakeUp_2* makeup = enterMakeup();
    ASSERT_NE(makeup, nullptr);
    // The two scenes share the index but not the pictures: hair 4 is hair-4.png here and
    // "DressUP_hair_ (4).png" in the dress-up.
    EXPECT_EQ(makeup->state().family(makeup::Family::Hair).worn->imageFile(), "hair-4.png");
    // Calls the handler directly with thumbnail 3 as the sender, so no touch on the makeup's strip
    // is needed.
    makeup->dress_thumb_clicked(makeup->state().family(makeup::Family::Dress).strip.thumbnail(3));

    // The dress is what she wears here.
    open(&DressUp_6::scene);
    // The top and bottom chosen earlier are cleared on entering, because the makeup came last and
    // left a dress chosen.
    EXPECT_EQ(top_no, kNoItem);
    EXPECT_EQ(bottom_no, kNoItem);
    EXPECT_EQ(worn(Category::Dress)->imageFile(), "DressUP_dress_ (3).png");
    EXPECT_EQ(worn(Category::Dress)->getPosition(), window({351, 385}));
    EXPECT_EQ(worn(Category::Top)->getPosition(), window({10000, 10000}));

    // A top chosen here takes the dress off in the makeup too.
    choose(Category::Top, 1);
    makeup = enterMakeup();
    EXPECT_EQ(makeup->state().family(makeup::Family::Dress).worn->getPosition(),
              window({10000, 10000}));
}

} // namespace
