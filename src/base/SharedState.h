#pragma once

// The game's process-wide state: the player's choices carried from screen to screen.
// Plain variables read and written on the rendering thread only (no locks); never saved,
// so every launch starts from the values below.

class SlidingLayer;

extern int character_no;   // chosen girl 1..4; 0 = none yet (readers then take and store 1)
extern int level_selected; // 2 after the makeup scene, 6 after the dress-up scene
extern int global_level;   // 2 after the makeup scene; nobody reads it
extern bool music;         // sound on

extern float ScalePixels;         // last screen-fit value from the host plus one; 100 = none
extern bool IsScaleWithAnimation; // a screen-fit value waits for the splash layer

// The item chosen in each family, 100 = nothing chosen.
constexpr int kNoItem = 100;
extern int hair_no;
extern int eyeball_no;
extern int eyeshadow_no;
extern int eyebrow_no;
extern int lipstick_no;
extern int blush_no;
extern int earing_no;
extern int neckless_no;
extern int dress_no;
extern int crown_no;
extern int bottom_no;
extern int top_no;
extern int shoes_no;
extern int megic_stick_no;
extern int wings_no;

// The dress-up scene's item strips; not owning (the scene's nodes own them).
extern SlidingLayer* scliding_layer_hair;
extern SlidingLayer* scliding_layer_eyeball;
extern SlidingLayer* scliding_layer_eye_shadow;
extern SlidingLayer* scliding_layer_eye_brow;
extern SlidingLayer* scliding_layer_lipstick;
extern SlidingLayer* scliding_layer_blush;
extern SlidingLayer* scliding_layer_earing;
extern SlidingLayer* scliding_layer_neckless;
extern SlidingLayer* scliding_layer_dress;
extern SlidingLayer* scliding_layer_crown;
extern SlidingLayer* scliding_layer_bottom;
extern SlidingLayer* scliding_layer_top;
extern SlidingLayer* scliding_layer_shoes;
extern SlidingLayer* scliding_layer_megic_stick;
extern SlidingLayer* scliding_layer_wings;

// Sets all fifteen item indices to kNoItem (what the title screen does on creation).
void resetItemChoices();

// Puts every variable above back to its launch value. For tests and for a host that
// starts the game a second time in the same process.
void resetSharedState();
