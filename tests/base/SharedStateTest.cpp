/*
 * Checks that the two resets of the global game state put back what they should: one restores
 * every variable tested here, the other clears the item choices and leaves the selected girl and
 * the sound alone.
 */
#include "base/SharedState.h"

#include <gtest/gtest.h>

namespace {

int* itemIndices[] = {&hair_no,   &eyeball_no, &eyeshadow_no, &eyebrow_no,     &lipstick_no,
                      &blush_no,  &earing_no,  &neckless_no,  &dress_no,       &crown_no,
                      &bottom_no, &top_no,     &shoes_no,     &megic_stick_no, &wings_no};

TEST(SharedState, ResetRestoresEveryLaunchValue) {
    character_no = 3;
    level_selected = 6;
    global_level = 2;
    music = false;
    ScalePixels = 12.f;
    IsScaleWithAnimation = true;
    for (int* item : itemIndices) {
        *item = 4;
    }
    // Any non-null value will do: the test only compares these pointers with null after the reset.
    scliding_layer_wings = reinterpret_cast<SlidingLayer*>(&character_no);
    scliding_layer_hair = reinterpret_cast<SlidingLayer*>(&character_no);

    resetSharedState();

    EXPECT_EQ(character_no, 0);
    EXPECT_EQ(level_selected, 0);
    EXPECT_EQ(global_level, 0);
    EXPECT_TRUE(music);
    EXPECT_FLOAT_EQ(ScalePixels, 100.f);
    EXPECT_FALSE(IsScaleWithAnimation);
    for (int* item : itemIndices) {
        EXPECT_EQ(*item, kNoItem);
    }
    EXPECT_EQ(scliding_layer_wings, nullptr);
    EXPECT_EQ(scliding_layer_hair, nullptr);
}

TEST(SharedState, ItemResetKeepsTheGirlAndTheSoundSwitch) {
    resetSharedState();
    character_no = 2;
    music = false;
    for (int* item : itemIndices) {
        *item = 1;
    }
    resetItemChoices();
    for (int* item : itemIndices) {
        // A literal, not kNoItem as above, so this expectation does not move with the constant.
        EXPECT_EQ(*item, 100);
    }
    EXPECT_EQ(character_no, 2);
    EXPECT_FALSE(music);
    // The globals outlive the test, so the changed girl and sound must not leak into the next one.
    resetSharedState();
}

} // namespace
