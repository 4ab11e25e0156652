/*
 * Holds the storage and launch values of the game's shared choices and strip pointers, plus two
 * functions that put them back. resetItemChoices() covers the item indices alone, while
 * resetSharedState() calls it and restores the rest as well. Launch values stand both in the
 * definitions and in the reset functions, so a changed default has to be changed in both places.
 */
#include "base/SharedState.h"

#include <initializer_list>

int character_no = 0;
int level_selected = 0;
int global_level = 0;
bool music = true;

float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;

int hair_no = kNoItem;
int eyeball_no = kNoItem;
int eyeshadow_no = kNoItem;
int eyebrow_no = kNoItem;
int lipstick_no = kNoItem;
int blush_no = kNoItem;
int earing_no = kNoItem;
int neckless_no = kNoItem;
int dress_no = kNoItem;
int crown_no = kNoItem;
int bottom_no = kNoItem;
int top_no = kNoItem;
int shoes_no = kNoItem;
int megic_stick_no = kNoItem;
int wings_no = kNoItem;

SlidingLayer* scliding_layer_hair = nullptr;
SlidingLayer* scliding_layer_eyeball = nullptr;
SlidingLayer* scliding_layer_eye_shadow = nullptr;
SlidingLayer* scliding_layer_eye_brow = nullptr;
SlidingLayer* scliding_layer_lipstick = nullptr;
SlidingLayer* scliding_layer_blush = nullptr;
SlidingLayer* scliding_layer_earing = nullptr;
SlidingLayer* scliding_layer_neckless = nullptr;
SlidingLayer* scliding_layer_dress = nullptr;
SlidingLayer* scliding_layer_crown = nullptr;
SlidingLayer* scliding_layer_bottom = nullptr;
SlidingLayer* scliding_layer_top = nullptr;
SlidingLayer* scliding_layer_shoes = nullptr;
SlidingLayer* scliding_layer_megic_stick = nullptr;
SlidingLayer* scliding_layer_wings = nullptr;

void resetItemChoices() {
    // Goes through addresses, so the globals themselves are written and not copies. A new item
    // index must join this list, or an earlier choice outlives the reset.
    for (int* item : {&hair_no, &eyeball_no, &eyeshadow_no, &eyebrow_no, &lipstick_no, &blush_no,
                      &earing_no, &neckless_no, &dress_no, &crown_no, &bottom_no, &top_no,
                      &shoes_no, &megic_stick_no, &wings_no}) {
        *item = kNoItem;
    }
}

void resetSharedState() {
    character_no = 0;
    level_selected = 0;
    global_level = 0;
    music = true;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    resetItemChoices();
    // Only the pointers are cleared; no layer is deleted, since the nodes own them. A strip left
    // off this list would keep its old address after a reset.
    for (SlidingLayer** strip :
         {&scliding_layer_hair, &scliding_layer_eyeball, &scliding_layer_eye_shadow,
          &scliding_layer_eye_brow, &scliding_layer_lipstick, &scliding_layer_blush,
          &scliding_layer_earing, &scliding_layer_neckless, &scliding_layer_dress,
          &scliding_layer_crown, &scliding_layer_bottom, &scliding_layer_top, &scliding_layer_shoes,
          &scliding_layer_megic_stick, &scliding_layer_wings}) {
        *strip = nullptr;
    }
}
