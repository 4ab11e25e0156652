#pragma once

#include "activities/shell/ItemFamilyDef.h"
#include "base/SharedState.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>

namespace dressup {

// The layers of the full-length girl, in the order they are made (which also orders equal
// z-orders).
enum GirlRow {
    BottomPanel,
    Wings,
    Body,
    EyeShadow,
    EyeBack,
    BaseEyeColour,
    BaseLashes,
    Lashes,
    EyeColour,
    BaseLips,
    Lips,
    Blush,
    Shoes,
    Dress,
    Top,
    Necklace,
    Hair,
    Earrings,
    Crown,
    Bottom,
    Wand,
    kGirlRows
};

// When a layer stands at its point; otherwise it waits far off with its item 1 picture.
enum class Shown {
    Always,
    WhenChosen, // its index is an item
    NoPair,     // the dress: while top and bottom are both unchosen
    Pair,       // top and bottom: while either is chosen
};

struct GirlLayerDef {
    // One %d: the item of `index` (item 1 while it names none) or, for the body, the girl;
    // without an index and not the body, the picture as it stands.
    const char* picture;
    int* index;
    engine::Vec2 at; // design point
    int z;
    Shown shown;
    engine::Vec2 stretch{1.f, 1.f}; // times (W / 768, H / 1024)
    float unchosenDy = 0.f;         // added to y while the index names no item
    bool byGirl = false;
};

inline constexpr std::array<GirlLayerDef, kGirlRows> kGirlLayers = {{
    {"MakeOver_panel.png", nullptr, {384, 218}, 10, Shown::Always, {1.f, 1.5f}},
    {"DressUP_wings_ (%d).png", &wings_no, {381, 714}, 2, Shown::WhenChosen},
    {"DressUp_character-%d.png", nullptr, {384, 532}, 2, Shown::Always, {1.f, 1.f}, 0.f, true},
    {"DressUP_eye_shadow_ (%d).png", &eyeshadow_no, {362, 875}, 3, Shown::WhenChosen},
    {"DressUp_eye-back.png", nullptr, {384, 533}, 3, Shown::Always},
    {"DressUP_eye_color_1.png", nullptr, {365, 862}, 3, Shown::Always},
    {"DressUP_eye_lash_ (%d).png", &eyebrow_no, {357, 867}, 4, Shown::Always},
    {"DressUP_eye_lash_ (%d).png", &eyebrow_no, {357, 867}, 5, Shown::WhenChosen},
    {"DressUP_eye_color_%d.png", &eyeball_no, {365, 862}, 5, Shown::WhenChosen},
    {"DressUP_glowsi_lips_ (1).png", nullptr, {363, 803}, 5, Shown::Always},
    {"DressUP_glowsi_lips_ (%d).png", &lipstick_no, {363, 803}, 5, Shown::WhenChosen},
    {"DressUP_blush_ (%d).png", &blush_no, {372, 820}, 5, Shown::WhenChosen},
    {"DressUP_shoes_ (%d).png", &shoes_no, {406, 279}, 5, Shown::Always},
    {"DressUP_dress_ (%d).png", &dress_no, {351, 385}, 5, Shown::NoPair, {1.1f, 1.f}},
    {"DressUP_top_ (%d).png", &top_no, {386, 639}, 5, Shown::Pair},
    {"DressUP_nackleas_ (%d).png", &neckless_no, {373, 722}, 5, Shown::WhenChosen},
    {"DressUP_hair_ (%d).png", &hair_no, {397, 767}, 5, Shown::Always, {1.f, 1.f}, -1.f},
    {"DressUP_ear_ring_ (%d).png", &earing_no, {374, 815}, 5, Shown::WhenChosen},
    {"DressUP_crown_ (%d).png", &crown_no, {365, 946}, 5, Shown::WhenChosen},
    {"DressUP_bottom_ (%d).png", &bottom_no, {378, 530}, 5, Shown::Pair, {1.1f, 1.f}},
    {"DressUP_magick_stick_ (%d).png", &megic_stick_no, {539, 610}, 5, Shown::WhenChosen},
}};
// Where a layer that does not stand waits (design points).
inline constexpr engine::Vec2 kLayerParked{10000.f, 10000.f};

// The ten categories, in the order of their buttons on the bar (tags 1 to 10).
enum class Category { Bottom, Crown, Dress, Earing, Hair, Neckless, Shoes, MegicStick, Top, Wings };
inline constexpr std::size_t kCategories = 10;

constexpr std::size_t slot(Category c) {
    return static_cast<std::size_t>(c);
}

// One category: its strip and what a tap on a thumbnail does (the row the makeup's families
// use too), the shared variable that holds its strip, and the girl's layer that wears it.
struct CategoryDef {
    ItemFamilyDef item;
    SlidingLayer** sharedStrip;
    GirlRow worn;
};

inline constexpr std::array<CategoryDef, kCategories> kCategoryDefs = {{
    {{"bottom",
      &bottom_no,
      {"DressUp_bottom_thumb_ (%d).png", 8, 10},
      "Hair.mp3",
      5,
      "wow i am looking beautiful.mp3",
      {},
      "DressUP_bottom_ (%d).png",
      {382, 530}},
     &scliding_layer_bottom,
     Bottom},
    {{"crown",
      &crown_no,
      {"CROWN_THUMB_%d.png", 5, 10},
      "Crown.mp3",
      5,
      "wow they look stunning on me.mp3",
      {"lips.plist", {{{365, 946}}}, 1},
      "DressUP_crown_ (%d).png",
      {365, 946}},
     &scliding_layer_crown,
     Crown},
    {{"dress",
      &dress_no,
      {"DressUP_dress_thumb_ (%d).png", 10, 10},
      "Dress.mp3",
      5,
      "wow i am looking beautiful.mp3",
      {},
      "DressUP_dress_ (%d).png",
      {351, 385}},
     &scliding_layer_dress,
     Dress},
    {{"earing",
      &earing_no,
      {"EARING_THUMB_%d.png", -20, -70, {0.9f, 0.8f}},
      "Hair.mp3",
      5,
      "wow i am looking beautiful.mp3",
      {"Earing.plist", {{{306, 812}, {447, 830}}}, 2},
      "DressUP_ear_ring_ (%d).png",
      {374, 815}},
     &scliding_layer_earing,
     Earrings},
    {{"hair",
      &hair_no,
      {"hair_thumb_(%d).png", -15, -35},
      "Hair.mp3",
      5,
      "wow i am looking beautiful.mp3",
      {},
      "DressUP_hair_ (%d).png",
      {397, 767}},
     &scliding_layer_hair,
     Hair},
    {{"neckless",
      &neckless_no,
      {"NECKLESS_THUMB_%d.png", -15, -35},
      "Dress.mp3",
      5,
      "wow they look stunning on me.mp3",
      {"lips.plist", {{{373, 722}}}, 1},
      "DressUP_nackleas_ (%d).png",
      {373, 722}},
     &scliding_layer_neckless,
     Necklace},
    {{"shoes",
      &shoes_no,
      {"shoes_thumb_ (%d).png", 5, -10},
      "Shoes.mp3",
      5,
      "wow i am looking beautiful.mp3",
      {"lips.plist", {{{406, 279}}}, 1},
      "DressUP_shoes_ (%d).png",
      {406, 279}},
     &scliding_layer_shoes,
     Shoes},
    {{"megic_stick",
      &megic_stick_no,
      {"magick_stick_thumb_ (%d).png", -15, -50, {1.f, 0.85f}},
      "Hair.mp3",
      5,
      "wow they look stunning on me.mp3",
      {"lips.plist", {{{539, 610}}}, 1},
      "DressUP_magick_stick_ (%d).png",
      {539, 610}},
     &scliding_layer_megic_stick,
     Wand},
    {{"top",
      &top_no,
      {"dressup_top_thumb_ (%d).png", 5, 10},
      "Hair.mp3",
      5,
      "wow they look stunning on me.mp3",
      {},
      "DressUP_top_ (%d).png",
      {386, 639}},
     &scliding_layer_top,
     Top},
    {{"wings",
      &wings_no,
      {"winge_thumb_ (%d).png", 5, 10},
      "Hair.mp3",
      14,
      "wow i am looking beautiful.mp3",
      {},
      "DressUP_wings_ (%d).png",
      {381, 714}},
     &scliding_layer_wings,
     Wings},
}};

inline constexpr const CategoryDef& def(Category c) {
    return kCategoryDefs[slot(c)];
}

// Where the outfit part not worn goes when the other is chosen (design points).
inline constexpr engine::Vec2 kOutfitAway{15000.f, 15000.f};
inline constexpr engine::Vec2 kBottomAway{12000.f, 12000.f};

// A picture of the scene besides the girl: (picture, design point, z-order), scaled by
// (W / 768, H / 1024).
struct PictureDef {
    const char* picture;
    engine::Vec2 at;
    int z;
};
// Behind an open strip; hidden until a category or a thumbnail is tapped, then for good.
inline constexpr PictureDef kBackingPanel{"makeup_vertical_penal.png", {699, 566}, 5};
// Behind the background.
inline constexpr PictureDef kScrollDown{"dressup_dummy_scroll_down.png", {704, 128}, -6};

// The category bar: eleven buttons in a paged scroll along the bottom.
inline constexpr int kBarButtons = 11;
inline constexpr const char* kBarButtonPicture = "DressUp_button_%d.png";
inline constexpr float kBarGap = 80.f;              // design points across, whole window points
inline constexpr engine::Vec2 kBarOrigin{100, 140}; // design points
inline constexpr int kBarZ = 20;
// Buttons on a 320 by 480 window are this much smaller.
inline constexpr float kSmallWindowButtonFactor = 0.9f;
inline constexpr float kScrollBackDelay = 0.5f;   // seconds after creation
inline constexpr float kScrollBackSeconds = 1.0f; // the slide in from the left

inline constexpr const char* kSelectionSound = "selection button.mp3";
inline constexpr int kShoesTag = 7;
inline constexpr const char* kShoesLine = "i need a pertty pair of shoes can you help me.mp3";

} // namespace dressup
