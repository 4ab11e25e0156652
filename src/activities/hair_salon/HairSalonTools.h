#pragma once

#include "activities/shell/ToolDef.h"
#include "engine/core/Geometry.h"

#include <array>

// The hair salon's tables: the pictures on its five strip pages, what each strand tool
// sounds like, and where the scene's own nodes lie (design points).
namespace hair_salon {

// Rows of the tool table, in the order the pictures are made. Pages 1 to 4 carry the
// seven strand tools and the colour tool; page 5 the six dye bottles, each a body (its
// hit area), a cap and the dye, both tinted with the bottle's colour.
enum ToolRow : int {
    Comb,
    Dryer,
    Curler,
    Straightener,
    Scissors,
    Razor,
    HairOil,
    ColourTool,
    FirstBottleRow,
    kRows = FirstBottleRow + 18,
};
inline constexpr int kStrandTools = HairOil + 1; // rows Comb .. HairOil
inline constexpr int kBottles = 6;
inline constexpr int kBottleParts = 3;

// The three rows of bottle i.
constexpr int bottleBodyRow(int i) {
    return FirstBottleRow + kBottleParts * i;
}
constexpr int bottleCapRow(int i) {
    return bottleBodyRow(i) + 1;
}
constexpr int bottleColourRow(int i) {
    return bottleBodyRow(i) + 2;
}

// Bottles stand 100 design points apart from x 138 on page 5.
inline constexpr float kFirstBottleX = 138.f;
inline constexpr float kBottleStep = 100.f;
inline constexpr float kBottleY = 212.f;

namespace detail {
constexpr std::array<ToolDef, kRows> tools() {
    std::array<ToolDef, kRows> t{{
        {.page = 1, .stripImage = "hair_salon_comb.png", .home = {242, 164}},
        {.page = 1, .stripImage = "hairsalon_dryer.png", .home = {571, 170}},
        {.page = 2, .stripImage = "hairsalon_curly.png", .home = {213, 161}},
        {.page = 2, .stripImage = "hairsalon_straightner.png", .home = {571, 161}},
        {.page = 3, .stripImage = "hair_salon_sissor.png", .home = {229, 161}},
        {.page = 3, .stripImage = "hairsalon_razer.png", .home = {571, 161}},
        {.page = 4, .stripImage = "hairsalon_hair_oil.png", .home = {229, 212}},
        {.page = 4, .stripImage = "hairsalon_color_botal.png", .home = {571, 212}},
    }};
    constexpr std::array<const char*, kBottleParts> parts{"hairsalon_color_bottle_body.png",
                                                          "hairsalon_color_bottle_top.png",
                                                          "hairsalon_color_bottle_color.png"};
    for (int i = 0; i < kBottles; ++i) {
        for (int part = 0; part < kBottleParts; ++part) {
            const int row = bottleBodyRow(i) + part;
            t[static_cast<std::size_t>(row)] = {
                .page = 5,
                .stripImage = parts[static_cast<std::size_t>(part)],
                .home = {kFirstBottleX + kBottleStep * static_cast<float>(i), kBottleY}};
        }
    }
    return t;
}
} // namespace detail

inline constexpr std::array<ToolDef, kRows> kTools = detail::tools();

// The tool a touch works with; at most one at a time.
enum class ActiveTool { None, Comb, Dryer, Curler, Straightener, Scissors, Razor, HairOil, Colour };

// How each strand tool sounds: an extra sound when it is selected (null for none), and
// the loop that plays while it works.
struct StrandToolSounds {
    ActiveTool tool;
    const char* onSelect;
    const char* loop;
};
inline constexpr std::array<StrandToolSounds, kStrandTools> kSounds{{
    {ActiveTool::Comb, nullptr, "comb.mp3"},
    {ActiveTool::Dryer, "BtnpressSound.mp3", "dryer.mp3"},
    {ActiveTool::Curler, "BtnpressSound.mp3", "curly.m4a"},
    {ActiveTool::Straightener, "BtnpressSound.mp3", "hair straightner.mp3"},
    {ActiveTool::Scissors, "BtnpressSound.mp3", "scissor.mp3"},
    {ActiveTool::Razor, nullptr, "rasor.mp3"},
    {ActiveTool::HairOil, "BtnpressSound.mp3", "HairGrowth.mp3"},
}};

// The row of a strand tool; -1 for the others.
constexpr int rowOf(ActiveTool tool) {
    for (int row = 0; row < kStrandTools; ++row) {
        if (kSounds[static_cast<std::size_t>(row)].tool == tool) {
            return row;
        }
    }
    return -1;
}

// Tools work only above this line (design y): below it lies the strip.
inline constexpr float kWorkLine = 310.f;

// Scene nodes.
inline constexpr engine::Vec2 kHeadZoneAt{363, 749};
inline constexpr engine::Vec2 kCharacterAt{386, 546};
inline constexpr engine::Vec2 kBackdropAt{384, 228};
inline constexpr float kBackdropStretchY = 1.5f;
// Where the smoke and the oil drops wait at first (design points), and later (window).
inline constexpr engine::Vec2 kParticlesStartAt{456000, 832000};
inline constexpr engine::Vec2 kParticlesParkedAt{12000, 12000};
// Where the markers wait between touches, window points.
inline constexpr engine::Vec2 kToolMarkerParkedAt{120000, -12000};
inline constexpr engine::Vec2 kTipMarkerParkedAt{120000, -120000};
// The cancel button of the colour page: shown, waiting, and put away (design points).
inline constexpr engine::Vec2 kCancelShownAt{680, 350};
inline constexpr engine::Vec2 kCancelWaitingAt{6809999, 350};
inline constexpr engine::Vec2 kCancelAwayAt{680999, 350};
inline constexpr float kCancelStretchY = 0.85f;

// Depths on the scene layer.
inline constexpr int kHeadZoneZ = 500;
inline constexpr int kParticleZ = 100;
inline constexpr int kStrandLayerZ = 4;
inline constexpr int kCharacterZ = 2;
inline constexpr int kBackdropZ = 5;
inline constexpr int kTipMarkerZ = 105;
inline constexpr int kToolMarkerZ = 100;
inline constexpr int kCancelZ = 10;
inline constexpr int kClippingsZ = 4;

// The selected tool's pulse: 0.2 s out by 5 % of the summed ratios, 0.2 s back.
inline constexpr float kPulseSeconds = 0.2f;
inline constexpr float kPulseGrowth = 0.05f;
// Caps tilt open to -45 degrees and back in 0.1 s.
inline constexpr float kCapOpen = -45.f;
inline constexpr float kCapSeconds = 0.1f;

} // namespace hair_salon
