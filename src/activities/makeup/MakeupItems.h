#pragma once

#include "activities/shell/ItemFamilyDef.h"
#include "base/SharedState.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>

namespace makeup {

// The ten item families of the makeup scene, in the order their strips are built.
enum class Family {
    Hair,
    Eyeball,
    EyeShadow,
    Eyebrow,
    Lipstick,
    Blush,
    Earing,
    Neckless,
    Dress,
    Crown
};
inline constexpr std::size_t kFamilies = 10;

constexpr std::size_t slot(Family f) {
    return static_cast<std::size_t>(f);
}

// One family: its shared item index, its strip, and what a thumbnail tap does.
using FamilyDef = ItemFamilyDef;

inline constexpr std::array<FamilyDef, kFamilies> kFamilyDefs = {{
    {"hair",
     &hair_no,
     {"hair_thumb_(%d).png", -20, -35},
     "Hair.mp3",
     5,
     "this hair looks nice on me.mp3",
     {"hair.plist", {{{383, 510}}}, 1},
     "hair-%d.png",
     {383, 510}},
    {"eyeball",
     &eyeball_no,
     {"EYEBALL_%d.png", 20, 16},
     "Eye Lens.mp3",
     10,
     "hay lenses.mp3",
     {},
     "eye_color_(%d).png",
     {354, 585}},
    {"eyeShadow",
     &eyeshadow_no,
     {"eye_shadow_thumb_(%d).png", 50, 25},
     "Eye leshes.mp3",
     10,
     "its sparkling.mp3",
     {},
     "eye_shadow_(%d).png",
     {355, 614}},
    {"eyebrow",
     &eyebrow_no,
     {"EYE_BROW_%d.png", 4, -15},
     "Eye leshes.mp3",
     0,
     nullptr,
     {},
     "eye_lash_(%d).png",
     {343, 597}},
    {"lipstick",
     &lipstick_no,
     {"LIPSTICK_%d.png", -5, -60, {1.f, 0.85f}},
     "Lips.mp3",
     24,
     "i am loving it.mp3",
     {"lips.plist", {{{357, 440}}}, 1},
     "glowsi_lips_(%d).png",
     {357, 440}},
    {"blush",
     &blush_no,
     {"blush_thumb_%d.png", -5, -15},
     "Chick Colour.mp3",
     10,
     "oho looking awesome.mp3",
     {},
     "blush_(%d).png",
     {381, 492}},
    {"earing",
     &earing_no,
     {"EARING_THUMB_%d.png", -20, -70, {1.f, 0.8f}},
     "Earings.mp3",
     5,
     "nice ear rings.mp3",
     {"Earing.plist", {{{565, 518}, {220, 458}}}, 2},
     "EARING_%d.png",
     {391, 456}},
    {"neckless",
     &neckless_no,
     {"NECKLESS_THUMB_%d.png", -30, -35},
     "Necklace.mp3",
     5,
     "wow the necklace is fantabulous.mp3",
     {"lips.plist", {{{390, 238}}}, 1, 10.f},
     "NECKLESS_%d.png",
     {390, 238}},
    {"dress",
     &dress_no,
     {"dress_thumb_(%d).png", 10, 10},
     "Dress.mp3",
     5,
     "hey my dress is awesome.mp3",
     {"Complete_Star_Blue_Particle.plist", {{{390, 238}}}, 1, 10.f},
     "dress_ (%d).png",
     {384, 204}},
    {"crown",
     &crown_no,
     {"CROWN_THUMB_%d.png", 5, 10},
     "Eye leshes.mp3",
     5,
     "wow a nice crown.mp3",
     {"lips.plist", {{{348, 810}}}, 1},
     "CROWN_%d.png",
     {348, 810}},
}};

inline constexpr const FamilyDef& def(Family f) {
    return kFamilyDefs[slot(f)];
}

// The lines that follow a tap by a timer.
inline constexpr const char* kPerfectLine = "hey they look make me perfect.mp3";
inline constexpr float kPerfectDelay = 1.0f;
inline constexpr const char* kPartyLine = "i am ready to go for the party.mp3";
inline constexpr float kPartyDelay = 0.5f;
inline constexpr unsigned kPartyModulus = 5;
// Hair sends the towel here for good (design points).
inline constexpr engine::Vec2 kTowelGone{120000.f, 12000.f};

// The layers of the made-up face, in the order they are made (which also orders equal
// z-orders). A family layer shows its item when one is chosen, else item 1 waits at
// kLayerParked; the base layers always show (the base lashes one point lower while no
// lashes are chosen); the towel shows until a hair is chosen.
enum class Layer { Body, EyeBack, BaseEye, BaseLashes, Towel, FamilyItem };
struct FaceLayerDef {
    Layer kind;
    const char* picture; // Body: pattern by girl; FamilyItem: none (the family's worn one)
    Family family;       // FamilyItem only
    engine::Vec2 at;     // design point when built
    int z;
};
inline constexpr engine::Vec2 kLayerParked{10000.f, 10000.f};
inline constexpr engine::Vec2 kTowelParked{12000.f, 12000.f};
inline constexpr float kBaseLashesAloneY = 596.f;

inline constexpr std::array<FaceLayerDef, 15> kFaceLayers = {{
    {Layer::Body, "makeup_character_%d.png", Family::Hair, {384, 512}, 2},
    {Layer::EyeBack, "makeup_eye-back.png", Family::Hair, {384, 513}, 3},
    {Layer::BaseEye, "eye_color_(1).png", Family::Hair, {354, 585}, 3},
    {Layer::FamilyItem, nullptr, Family::EyeShadow, {355, 614}, 4},
    {Layer::BaseLashes, "eye_lash_(1).png", Family::Eyebrow, {343, 597}, 4},
    {Layer::FamilyItem, nullptr, Family::Eyebrow, {343, 597}, 5},
    {Layer::FamilyItem, nullptr, Family::Eyeball, {351, 583}, 5},
    {Layer::FamilyItem, nullptr, Family::Lipstick, {357, 440}, 5},
    {Layer::FamilyItem, nullptr, Family::Blush, {381, 492}, 5},
    {Layer::FamilyItem, nullptr, Family::Dress, {384, 204}, 5},
    {Layer::Towel, "MakeOver_character_towel.png", Family::Hair, {365, 778}, 3},
    {Layer::FamilyItem, nullptr, Family::Hair, {383, 510}, 5},
    {Layer::FamilyItem, nullptr, Family::Earing, {391, 456}, 5},
    {Layer::FamilyItem, nullptr, Family::Neckless, {390, 238}, 5},
    {Layer::FamilyItem, nullptr, Family::Crown, {348, 810}, 5},
}};
// Rows 10 and 11: towel and hair, made the other way round while no hair is chosen.
inline constexpr std::size_t kTowelRow = 10;
inline constexpr std::size_t kHairRow = 11;

} // namespace makeup
