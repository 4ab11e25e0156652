#pragma once

#include "activities/makeup/MakeupItems.h"
#include "activities/shell/ToolDef.h"

#include <array>

namespace makeup {

// The pictures on the five strip pages, in the order they are made. Tools are tapped,
// never dragged: a tap on one with a family opens that family's strip; the others are
// decoration.
enum ToolRow {
    Comb,
    EyeBallBottle,
    LashBottle,
    PanelBrush,
    LipsButton,
    EyeShadowPalette,
    EyeShadowBrush,
    BlushButton,
    BlushPanel,
    EarringButton,
    NecklaceButton,
    DressButton,
    CrownButton,
    kToolRows
};

inline constexpr std::array<ToolDef, kToolRows> kTools = {{
    {.page = 1, .stripImage = "makeup_hair_comb.png", .home = {221, 155}, .z = 50},
    {.page = 1, .stripImage = "makeup_eye-ball_bottle.png", .home = {523, 180}, .z = 50},
    {.page = 2, .stripImage = "eye-lash-bottel.png", .home = {362, 217}, .z = 50},
    {.page = 2, .stripImage = "panel-brush.png", .home = {415, 217}, .z = 50},
    {.page = 2, .stripImage = "lips_panel_button.png", .home = {589, 190}, .z = 50},
    {.page = 2, .stripImage = "eye-shadow.png", .home = {175, 180}, .z = 50},
    {.page = 2, .stripImage = "eye_shadow_brush.png", .home = {175, 170}, .z = 50},
    {.page = 3, .stripImage = "blush_button.png", .home = {262, 191}, .z = 5},
    {.page = 3, .stripImage = "blush_panel_button.png", .home = {137, 150}, .z = 5},
    {.page = 3, .stripImage = "ear-ring_button.png", .home = {507, 180}, .z = 5},
    {.page = 4, .stripImage = "nackleas_button.png", .home = {216, 166}, .z = 5},
    {.page = 4, .stripImage = "dress_button.png", .home = {480, 160}, .z = 5},
    {.page = 5, .stripImage = "crown_button.png", .home = {402, 188}, .z = 5},
}};

// The tools that open a strip, in the order a touch tests them. On page 1 the bottle is
// tried only when the comb was missed; on the other pages every tool under the finger
// opens its strip, and the last one opened stays.
struct OpenerDef {
    ToolRow row;
    Family family;
    bool stopsSearch;
};
inline constexpr std::array<OpenerDef, kFamilies> kOpeners = {{
    {Comb, Family::Hair, true},
    {EyeBallBottle, Family::Eyeball, true},
    {EyeShadowBrush, Family::EyeShadow, false},
    {PanelBrush, Family::Eyebrow, false},
    {LipsButton, Family::Lipstick, false},
    {BlushButton, Family::Blush, false},
    {EarringButton, Family::Earing, false},
    {NecklaceButton, Family::Neckless, false},
    {DressButton, Family::Dress, false},
    {CrownButton, Family::Crown, false},
}};

inline constexpr const char* kSelectionSound = "selection button.mp3";
inline constexpr const char* kLashesLine = "the lashes.mp3";

// The panels of general_function: (picture, design point, stretch, z-order).
struct PanelDef {
    const char* picture;
    engine::Vec2 at;
    engine::Vec2 stretch;
    int z;
};
inline constexpr PanelDef kBottomPanel{"MakeOver_panel.png", {384, 228}, {1.f, 1.5f}, 10};
inline constexpr PanelDef kBackingPanel{"makeup_vertical_penal.png", {699, 566}, {1.f, 1.2f}, 5};
inline constexpr PanelDef kCornerPicture{"2_1.png", {703, 143}, {1.f, 1.f}, -6};

} // namespace makeup
