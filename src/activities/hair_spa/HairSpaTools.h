#pragma once

#include "activities/shell/ToolDef.h"
#include "engine/core/Geometry.h"

#include <array>

// The hair spa's tables: its eleven tools on their five strip pages and where its many
// small sprites lie. Points are design points (768 by 1024).
namespace hair_spa {

// The tools in the order a touch tests them. Each lies on its page at z-order 500 until
// it is first carried, and is put back at z-order 5.
enum ToolRow : int {
    kShampoo,
    kShampooSoap,
    kShower1,
    kConditioner,
    kConditionerSoap,
    kShower2,
    kIce,
    kHotWaterBowl,
    kTowel,
    kSpray,
    kHairPin,
    kRows,
};

inline constexpr int kWaitingZ = 500;
inline constexpr int kCarriedZ = 500;

inline constexpr std::array<ToolDef, kRows> kTools{{
    {.page = 1,
     .stripImage = "hair_spa_shampoo button.png",
     .heldImage = "hair_spa_shampoo.png",
     .home = {195, 203},
     .z = kWaitingZ},
    {.page = 1,
     .stripImage = "hair_spa_shampoo-soap-button.png",
     .heldImage = "hair_spa_shampoo-soap.png",
     .home = {285, 169},
     .z = kWaitingZ},
    {.page = 1,
     .stripImage = "hair_spa_panel_shower.png",
     .heldImage = "hair_spa_shower.png",
     .home = {600, 198},
     .z = kWaitingZ,
     .scale = {1.f, 1.1f},
     .anchor = {0.65f, 0.8f}},
    {.page = 2,
     .stripImage = "hair_sap_conditioner-button.png",
     .heldImage = "hair_spa_conditioner.png",
     .home = {202, 234},
     .z = kWaitingZ},
    {.page = 2,
     .stripImage = "hair_spa_conditioner-soap-button.png",
     .heldImage = "hair_spa_conditioner-soap.png",
     .home = {284, 159},
     .z = kWaitingZ},
    {.page = 2,
     .stripImage = "hair_spa_panel_shower.png",
     .heldImage = "hair_spa_shower.png",
     .home = {600, 198},
     .z = kWaitingZ,
     .anchor = {0.65f, 0.8f}},
    // The ice is carried as it lies on the strip.
    {.page = 3, .stripImage = "hair_spa_ice.png", .home = {200, 194}, .z = kWaitingZ},
    {.page = 3,
     .stripImage = "hair_spa_hot_water_bowl-button.png",
     .heldImage = "hair_spa_hot_water_bowl.png",
     .home = {524, 180},
     .z = kWaitingZ},
    {.page = 4,
     .stripImage = "hair_spa_towel-button.png",
     .heldImage = "hair_spa_towel.png",
     .home = {410, 181},
     .z = kWaitingZ,
     .anchor = {0.5f, 0.3f}},
    {.page = 5,
     .stripImage = "hair_spa_spray_button.png",
     .heldImage = "hair_spa_spray.png",
     .home = {237, 203},
     .z = kWaitingZ},
    {.page = 5,
     .stripImage = "hair_spa_hair-pin-button.png",
     .heldImage = "hair_spa_hair-pin.png",
     .home = {498, 179},
     .z = kWaitingZ},
}};

// Where the shower hit zone waits on the shower pages, and on the last pages (above the
// screen's top edge, where it is the spray's target).
inline constexpr engine::Vec2 kShowerZoneAt{600, 210};
inline constexpr engine::Vec2 kSprayTargetAt{250, 1030};
// Where the spray stands to spray, and its shadow while it is carried.
inline constexpr engine::Vec2 kSprayingAt{300, 870};

// Shampoo bubbles: 30 sprites; the first 23 sit on the hair, the rest wait far above the
// screen and never meet a tool. The shower rinses bubbles 0 .. kRinsedBubbles - 1.
inline constexpr int kBubbles = 30;
inline constexpr int kPlacedBubbles = 23;
inline constexpr int kRinsedBubbles = 29;
inline constexpr engine::Vec2 kBubbleWaiting{384, 7300000};
inline constexpr engine::Vec2 kBubbleAt[kPlacedBubbles] = {
    {206, 290}, {212, 379}, {251, 480}, {179, 498}, {168, 578}, {164, 717}, {223, 836}, {316, 903},
    {421, 905}, {337, 825}, {454, 791}, {520, 857}, {537, 726}, {590, 767}, {591, 647}, {516, 564},
    {576, 538}, {471, 471}, {530, 432}, {460, 371}, {527, 327}, {453, 280}, {547, 260},
};

// Water drops: 35 sprites made off-screen; drops 1 to 30 are then moved onto the hair
// (drop i to kDropAt[i - 1]). The hot water bowl starts drops 0 .. kStartedDrops - 1, so
// drop 0 runs off-screen and drop 30 stays hidden.
inline constexpr int kDrops = 35;
inline constexpr int kFirstPlacedDrop = 1;
inline constexpr int kLastPlacedDrop = 30;
inline constexpr int kStartedDrops = 30;
inline constexpr int kDropFrames = 30;
inline constexpr engine::Vec2 kDropAt[kLastPlacedDrop] = {
    {277, 678}, {302, 690}, {335, 702}, {377, 714}, {428, 719}, {453, 719}, {466, 691}, {485, 663},
    {506, 629}, {526, 596}, {536, 548}, {498, 483}, {460, 474}, {416, 494}, {390, 531}, {368, 573},
    {339, 592}, {311, 586}, {308, 547}, {304, 500}, {244, 459}, {277, 430}, {313, 402}, {352, 389},
    {382, 386}, {423, 396}, {458, 419}, {377, 458}, {353, 503}, {368, 592},
};

} // namespace hair_spa
