#pragma once

#include "activities/shell/ToolDef.h"
#include "engine/core/Geometry.h"

#include <array>

// The face makeover's tables: the pictures on its five strip pages and the fixed places
// of the scene.
namespace makeover {

// Rows of the tool table, in the order the pictures are made (decorations included).
enum ToolRow : int {
    CreamBottle,
    CreamHeart,
    Shower1,
    PimpleRemover,
    DotCreamBottle,
    DotCreamBrush,
    Shower2,
    Tweezer,
    ScrubBottle,
    ScrubBrush,
    Shower3,
    Towel,
    Steamer,
    LemonPlate,
    LemonSlice1,
    LemonSlice2,
    PerfumeBottle,
    kToolRows
};

// Every shower hangs from the same point of its picture.
inline constexpr engine::Vec2 kShowerAnchor{0.65f, 0.8f};

inline constexpr std::array<ToolDef, kToolRows> kTools{{
    {.page = 1, .stripImage = "Makeover_creamBottle.png", .home = {180, 177}},
    {.page = 1, .stripImage = "Makeover_creamHeart.png", .home = {300, 167}},
    {.page = 1,
     .stripImage = "makeover_panel_shower.png",
     .heldImage = "makeover_shower.png",
     .home = {610, 157},
     .anchor = kShowerAnchor},
    {.page = 2,
     .stripImage = "pimpals_remover_on_panel.png",
     .heldImage = "pimpals_remover.png",
     .home = {180, 164}},
    {.page = 2, .stripImage = "pimpals_dot_cream_bottel.png", .home = {432, 190}},
    {.page = 2, .stripImage = "pimpals_dot_cream_brush.png", .home = {457, 191}},
    {.page = 2,
     .stripImage = "makeover_panel_shower.png",
     .heldImage = "makeover_shower.png",
     .home = {655, 169},
     .anchor = kShowerAnchor},
    {.page = 3,
     .stripImage = "makeover_eyebrow_remover.png",
     .heldImage = "tweezer_animation-1.png",
     .home = {180, 164}},
    {.page = 3, .stripImage = "Makeover_cream_bottel_p3.png", .home = {432, 190}},
    {.page = 3, .stripImage = "makeovercream_bottel_brush.png", .home = {457, 191}},
    {.page = 3,
     .stripImage = "makeover_panel_shower.png",
     .heldImage = "makeover_shower.png",
     .home = {655, 169},
     .anchor = kShowerAnchor},
    {.page = 4,
     .stripImage = "panel_towel.png",
     .heldImage = "face_towel.png",
     .home = {615, 233},
     .scale = {1.1f, 1.1f}},
    {.page = 4, .stripImage = "panel_steam.png", .home = {418, 231}},
    {.page = 4, .stripImage = "lemon_pleat.png", .home = {174, 163}},
    {.page = 4,
     .stripImage = "lemon_on_pleat.png",
     .home = {132, 170},
     .z = 21,
     .scale = {1.f, 1.3f}},
    {.page = 4,
     .stripImage = "lemon_on_pleat.png",
     .home = {203, 170},
     .z = 21,
     .scale = {1.f, 1.3f}},
    {.page = 5,
     .stripImage = "spery_panel_bottel.png",
     .heldImage = "makeover_spery_bottel.png",
     .home = {402, 228},
     .z = 500},
}};

// z-orders of the scene.
inline constexpr int kToolZ = ToolDef::kRestZ;
inline constexpr int kDraggedZ = 500;
inline constexpr int kParticleZ = 100;
inline constexpr int kLemonRestZ = 23;
inline constexpr int kLemonDragZ = 24;

inline constexpr int kPimples = 11;
inline constexpr int kLeftHairs = 4;
inline constexpr int kRightHairs = 7;
inline constexpr int kDrops = 29;
inline constexpr int kDropFrames = 30;

inline constexpr std::array<engine::Vec2, kPimples> kPimpleAt{{
    {246, 459},
    {271, 410},
    {270, 680},
    {309, 584},
    {348, 532},
    {341, 669},
    {429, 468},
    {447, 407},
    {434, 721},
    {484, 462},
    {526, 481},
}};
inline constexpr std::array<engine::Vec2, kLeftHairs> kLeftHairAt{
    {{274, 637}, {260, 648}, {243, 655}, {229, 661}}};
inline constexpr std::array<engine::Vec2, kRightHairs> kRightHairAt{
    {{393, 657}, {407, 667}, {425, 674}, {445, 679}, {463, 681}, {482, 677}, {499, 667}}};
inline constexpr std::array<engine::Vec2, kDrops> kDropAt{{
    {277, 678}, {302, 690}, {335, 702}, {377, 714}, {428, 719}, {453, 719}, {466, 691}, {485, 663},
    {506, 629}, {526, 596}, {536, 548}, {498, 483}, {460, 474}, {416, 494}, {390, 531}, {368, 573},
    {339, 592}, {311, 586}, {308, 547}, {304, 480}, {244, 459}, {277, 430}, {313, 402}, {352, 389},
    {382, 386}, {423, 396}, {458, 419}, {377, 458}, {353, 503},
}};

// The three cream pages: overlay, what its wash takes away, and the lines.
struct CreamPage {
    const char* mask;
    engine::Vec2 maskAt;
    const char* creamLoop; // while the brush is over the face
    const char* washLine;  // when the wash completes
};
inline constexpr std::array<CreamPage, 3> kCreamPages{{
    {"make0ver_purple_mask.png", {385, 552}, "apply cream.mp3", "aha.mp3"},
    {"makeover_pink_mask.png", {385, 552}, "brush cream.mp3", "good job.mp3"},
    {"makeover_green_mask.png", {385, 552}, "scruber cream.mp3", "yes.mp3"},
}};

// Where the shower zone waits while a swipe drags the strip from page 1 to 5, towards the
// next page (left) or the previous one (right): over that page's shower, or on page 5
// over the perfume's aim; {0, 0} leaves it where it is.
inline constexpr std::array<engine::Vec2, 5> kShowerZoneSwipingLeft{
    {{640, 180}, {660, 170}, {0, 0}, {270, 450}, {0, 0}}};
inline constexpr std::array<engine::Vec2, 5> kShowerZoneSwipingRight{
    {{0, 0}, {640, 180}, {660, 170}, {270, 450}, {0, 0}}};

// Eye targets (design rectangles) and where a slice snaps on each eye.
inline constexpr std::array<engine::Rect, 2> kEyeTarget{
    {{240, 480, 100, 100}, {490, 563, 100, 100}}};
inline constexpr std::array<engine::Vec2, 2> kEyeAt{{{235, 551}, {470, 560}}};
// A target that holds a slice already, window points: nothing reaches it.
inline constexpr engine::Rect kTakenEyeTarget{500000, 50000, 1, 1};
// Where the lemon reset and a missed release put the slices (design points on page 4).
inline constexpr std::array<engine::Vec2, 2> kSlicePlateAt{{{125, 170}, {210, 170}}};

inline constexpr const char* kSelect = "selection button.mp3";

} // namespace makeover
