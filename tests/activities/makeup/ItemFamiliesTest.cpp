// What a tap on a thumbnail does, family by family: the sound and (by chance) the line,
// the shared index, the sparkle or the burst, the item on the face; and the lines that
// follow by timer.
#include "activities/makeup/MakeupFixture.h"

#include "base/SharedState.h"
#include "engine/particles/ParticleSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using makeup::Family;
using salon::test::MakeupTest;

// What tapping item 3 of one family should lead to. The tap test reads whole rows; the party test
// takes only the family, to put one item of each on the face.
struct Expected {
    Family family;
    // Points at the shared index itself, so the check after the tap reads the live value and not a
    // copy from when the table was built.
    int* index;
    const char* effect;
    unsigned modulus; // 0: no line
    const char* line;
    const char* particle; // null: the completion burst
    // One point per sparkle, at most two because the check looks at two slots; empty for the
    // families that end in a burst.
    std::vector<engine::Vec2> sparkleAt;
    // In window pixels: it is added after the point has been mapped, so a lift of 10 stays 10 in
    // the stretched window too.
    float liftPx;
    const char* worn; // with item 3
    engine::Vec2 wornAt;
};

// The rows are built on the first call and shared by the tests. A family left out here would also
// stay bare in the party test, whose line needs all ten.
const std::vector<Expected>& families() {
    static const std::vector<Expected> rows = {
        {Family::Hair,
         &hair_no,
         "Hair.mp3",
         5,
         "this hair looks nice on me.mp3",
         "hair.plist",
         {{383, 510}},
         0,
         "hair-3.png",
         {383, 510}},
        {Family::Eyeball,
         &eyeball_no,
         "Eye Lens.mp3",
         10,
         "hay lenses.mp3",
         nullptr,
         {},
         0,
         "eye_color_(3).png",
         {354, 585}},
        {Family::EyeShadow,
         &eyeshadow_no,
         "Eye leshes.mp3",
         10,
         "its sparkling.mp3",
         nullptr,
         {},
         0,
         "eye_shadow_(3).png",
         {355, 614}},
        {Family::Eyebrow,
         &eyebrow_no,
         "Eye leshes.mp3",
         0,
         nullptr,
         nullptr,
         {},
         0,
         "eye_lash_(3).png",
         {343, 597}},
        {Family::Lipstick,
         &lipstick_no,
         "Lips.mp3",
         24,
         "i am loving it.mp3",
         "lips.plist",
         {{357, 440}},
         0,
         "glowsi_lips_(3).png",
         {357, 440}},
        {Family::Blush,
         &blush_no,
         "Chick Colour.mp3",
         10,
         "oho looking awesome.mp3",
         nullptr,
         {},
         0,
         "blush_(3).png",
         {381, 492}},
        {Family::Earing,
         &earing_no,
         "Earings.mp3",
         5,
         "nice ear rings.mp3",
         "Earing.plist",
         {{565, 518}, {220, 458}},
         0,
         "EARING_3.png",
         {391, 456}},
        {Family::Neckless,
         &neckless_no,
         "Necklace.mp3",
         5,
         "wow the necklace is fantabulous.mp3",
         "lips.plist",
         {{390, 238}},
         10,
         "NECKLESS_3.png",
         {390, 238}},
        {Family::Dress,
         &dress_no,
         "Dress.mp3",
         5,
         "hey my dress is awesome.mp3",
         "Complete_Star_Blue_Particle.plist",
         {{390, 238}},
         10,
         "dress_ (3).png",
         {384, 204}},
        {Family::Crown,
         &crown_no,
         "Eye leshes.mp3",
         5,
         "wow a nice crown.mp3",
         "lips.plist",
         {{348, 810}},
         0,
         "CROWN_3.png",
         {348, 810}},
    };
    return rows;
}

class ItemFamilies : public MakeupTest {
protected:
    explicit ItemFamilies(engine::Size window = {768.f, 1024.f}) : MakeupTest(window) {}
    // The body is a member and not a TEST_F, so both window shapes run the very same checks.
    void eachFamilysTapAppliesItsItem();
};
// A window stretched more across than up, so a point scaled along the wrong axis shows.
class StretchedItemFamilies : public ItemFamilies {
protected:
    StretchedItemFamilies() : ItemFamilies({1536.f, 1024.f}) {}
};

TEST_F(ItemFamilies, EachFamilysTapAppliesItsItem) {
    eachFamilysTapAppliesItsItem();
}
TEST_F(StretchedItemFamilies, EachFamilysTapAppliesItsItem) {
    eachFamilysTapAppliesItsItem();
}

// Takes the chance out of each tap by choosing a seed whose first number gives the wanted outcome,
// then compares everything the tap changed with the family's row. Families with a line go through
// twice, once speaking and once silent.
void ItemFamilies::eachFamilysTapAppliesItsItem() {
    for (const Expected& e : families()) {
        for (bool lineDue : {true, false}) {
            SCOPED_TRACE(std::string(makeup::def(e.family).name) +
                         (lineDue ? " with" : " without") + " the line");
            // Without a modulus there is no line to hear, so only the silent pass makes sense.
            if (!e.modulus && lineDue) {
                continue;
            }
            open(&MakeUp_2::scene);
            openFamily(e.family);
            const int burstsBefore = bursts();
            // Opening the strip makes sounds of its own; they must go, as the history is compared
            // whole below.
            audio().clearHistory();
            // Item 3 speaks when r = 4 or r = 2.
            const auto due = [&](std::uint32_t r) {
                // A modulus of 0 would divide by zero. With 1 the remainder is 0 for any r, never
                // 4 or 2, so on the silent pass the first seed tried will do.
                const std::uint32_t m = e.modulus ? e.modulus : 1;
                return (r % m == 4 || r % m == 2) == lineDue;
            };
            tapThumb(e.family, 3, seedWhere(due));

            // The order counts, since ElementsAreArray compares position by position: the effect
            // first, then the line, then the burst's sound. A sound too many fails as well.
            std::vector<std::string> heard = {e.effect};
            if (e.modulus && lineDue) {
                heard.push_back(e.line);
            }
            if (!e.particle) {
                heard.push_back("Sound Particle.m4a"); // the burst's
            }
            EXPECT_THAT(audio().effectHistory(), ::testing::ElementsAreArray(heard));
            EXPECT_EQ(*e.index, 3);
            EXPECT_TRUE(state().family(e.family).used);

            engine::Sprite* worn = state().family(e.family).worn;
            EXPECT_EQ(worn->imageFile(), e.worn);
            EXPECT_EQ(worn->getPosition(), window(e.wornAt));

            // A family gives either the burst or sparkles, never both, so each branch also checks
            // that the other kind did not appear.
            if (!e.particle) {
                EXPECT_EQ(bursts(), burstsBefore + 1);
                EXPECT_EQ(state().sparkles[0].get(), nullptr);
            } else {
                EXPECT_EQ(bursts(), burstsBefore);
                for (std::size_t i = 0; i < 2; ++i) {
                    engine::ParticleSystem* p = state().sparkles[i].get();
                    // Only the earrings fill both slots; for the other sparkling families the
                    // second must stay empty.
                    if (i >= e.sparkleAt.size()) {
                        EXPECT_EQ(p, nullptr);
                        continue;
                    }
                    ASSERT_NE(p, nullptr);
                    EXPECT_EQ(p->file(), e.particle);
                    EXPECT_EQ(p->getParent(), scene);
                    EXPECT_EQ(p->getZOrder(), 100);
                    // The lift comes after the mapping. The necklace's sparkle is expected at the
                    // mapped (390, 238) plus 10 pixels up, not at the mapped (390, 248).
                    EXPECT_EQ(p->getPosition(), window(e.sparkleAt[i]) + engine::Vec2(0, e.liftPx));
                }
            }
        }
    }
}

TEST_F(ItemFamilies, TheChanceLineFollowsTheDrawnNumber) {
    // r = uniform mod m; the line plays when r = 4 or r + 1 = the item.
    struct Case {
        Family family;
        unsigned modulus;
        const char* line;
    };
    // A small and a large modulus. With 5, every r from 0 to 4 can speak for some item; with 24, r
    // from 5 to 23 is silent for all five items.
    for (const Case& c : {Case{Family::Hair, 5, "this hair looks nice on me.mp3"},
                          Case{Family::Lipstick, 24, "i am loving it.mp3"}}) {
        openFamily(c.family);
        int spoke = 0, silent = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // Runs through items 1 to 5: seed 1 taps item 2, seed 4 item 5, seed 5 item 1.
            const int n = static_cast<int>(seed % 5) + 1;
            // Works out beforehand the number the tap will draw from the same seed. This holds
            // only while the line's number is the first one the handler draws.
            const std::uint32_t r = draw(seed) % c.modulus;
            // For item 2 that means r = 4 or r = 1. For item 5 both conditions are r = 4, so it
            // has one chance where the others have two.
            const bool due = r == 4 || r + 1 == static_cast<std::uint32_t>(n);
            // The count keeps growing from seed to seed, so each tap is judged by the difference.
            const int before = plays(c.line);
            tapThumb(c.family, n, seed);
            EXPECT_EQ(plays(c.line) - before, due ? 1 : 0) << "seed " << seed << " item " << n;
            (due ? spoke : silent)++;
        }
        // Both ways were seen.
        EXPECT_GT(spoke, 0);
        // Without these two checks the loop could pass with seeds that all fall on one side.
        EXPECT_GT(silent, 0);
    }
}

TEST_F(ItemFamilies, OnlyTheLashesDrawNoNumber) {
    // The handlers straight, so nothing else (the snow, a sparkle) draws in between.
    random().seed(7);
    scene->eyebrow_thumb_clicked(strip(Family::Eyebrow).thumbnail(2));
    // The next number is still the first of seed 7, so the lashes handler took none.
    EXPECT_EQ(random().uniform32(), draw(7, 0));
    random().seed(7);
    scene->hair_thumb_clicked(strip(Family::Hair).thumbnail(2));
    // Here the next number is the second of the seed: the hair handler used up exactly one.
    EXPECT_EQ(random().uniform32(), draw(7, 1));

    // Lashes never speak, whatever the source gives.
    openFamily(Family::Eyebrow);
    // The direct handler calls above were heard too and would upset the count of 20.
    audio().clearHistory();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        tapThumb(Family::Eyebrow, static_cast<int>(seed % 5) + 1, seed);
    }
    EXPECT_EQ(plays("Eye leshes.mp3"), 20);
    // The lashes end in a burst, so its sound may stand between the effects; anything else would
    // be a spoken line.
    for (const std::string& f : audio().effectHistory()) {
        EXPECT_TRUE(f == "Eye leshes.mp3" || f == "Sound Particle.m4a") << f;
    }
}

TEST_F(ItemFamilies, LensesMayBeFollowedByASecondLineASecondLater) {
    openFamily(Family::Eyeball);
    // Item 1 speaks when r mod 10 is 4 or 0.
    tapThumb(Family::Eyeball, 1, seedWhere([](std::uint32_t r) { return r % 10 == 4; }));
    EXPECT_EQ(plays("hay lenses.mp3"), 1);
    // Brackets the delay: nothing at 0.9 s, the second line by 1.1 s.
    seconds(0.9);
    EXPECT_EQ(plays("hey they look make me perfect.mp3"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("hey they look make me perfect.mp3"), 1);

    // A silent tap must not start the timer either, so the second line still counts 1 after two
    // more seconds.
    tapThumb(Family::Eyeball, 1,
             seedWhere([](std::uint32_t r) { return r % 10 != 4 && r % 10 != 0; }));
    EXPECT_EQ(plays("hay lenses.mp3"), 1);
    seconds(2);
    EXPECT_EQ(plays("hey they look make me perfect.mp3"), 1);
}

// Three things must meet: all ten families worn, a crown tapped last, and a lucky second number.
// Each quiet stage below lacks one of them.
TEST_F(ItemFamilies, ThePartyLineNeedsACrownAfterAllTen) {
    // The crown draws its line's number first, then the party's.
    const std::uint64_t party = seedWhere([](std::uint32_t r) { return r % 5 == 4; }, 1);
    // The 1 asks for the seed's second number, the party's; the first goes to the crown's own
    // line.
    const std::uint64_t quiet = seedWhere([](std::uint32_t r) { return r % 5 != 4; }, 1);

    openFamily(Family::Crown);
    // A lucky number, but the other nine are still missing. It must not be remembered once they
    // are on.
    tapThumb(Family::Crown, 1, party);
    for (const Expected& e : families()) {
        if (e.family != Family::Crown) {
            openFamily(e.family);
            tapThumb(e.family, 1);
        }
    }
    // Longer than the line's delay, so silence here means it was never set off, not that it is
    // still to come.
    seconds(1);
    EXPECT_EQ(plays("i am ready to go for the party.mp3"), 0);

    openFamily(Family::Crown);
    // Everything is worn now and a crown is tapped, but the number is wrong.
    tapThumb(Family::Crown, 2, quiet);
    seconds(1);
    EXPECT_EQ(plays("i am ready to go for the party.mp3"), 0);

    // The same crown again, so the line does not need a change of item. It comes between 0.4 s and
    // 0.6 s after the tap.
    tapThumb(Family::Crown, 2, party);
    seconds(0.4);
    EXPECT_EQ(plays("i am ready to go for the party.mp3"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("i am ready to go for the party.mp3"), 1);
}

// Both effects reach past the tapped family: the dress clears the shared top but leaves the
// bottom, and the hair moves the towel off the face.
TEST_F(ItemFamilies, DressSendsTheTopAwayAndHairTheTowel) {
    top_no = 3;
    bottom_no = 2;
    openFamily(Family::Dress);
    tapThumb(Family::Dress, 4);
    EXPECT_EQ(top_no, kNoItem);
    EXPECT_EQ(bottom_no, 2);

    ASSERT_EQ(state().towel->getPosition(), window({365, 778}));
    openFamily(Family::Hair);
    tapThumb(Family::Hair, 2);
    // Far outside the window. The tap moves the towel here, while a scene built with hair already
    // chosen puts it at (12000, 12000).
    const engine::Vec2 gone = window({120000, 12000});
    EXPECT_EQ(state().towel->getPosition(), gone);
    // Again and again: the index stays, the sound repeats, the towel stays away.
    tapThumb(Family::Hair, 2);
    EXPECT_EQ(hair_no, 2);
    EXPECT_EQ(plays("Hair.mp3"), 2);
    EXPECT_EQ(state().towel->getPosition(), gone);
}

} // namespace
