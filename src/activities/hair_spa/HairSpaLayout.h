#pragma once

#include "engine/core/Geometry.h"

// Where the hair spa's many small sprites lie, in design points (768 by 1024).
namespace hair_spa {

// Shampoo bubbles: 30 sprites; the first 23 sit on the hair, the rest wait far above
// the screen and never meet a tool.
inline constexpr int kBubbles = 30;
inline constexpr int kPlacedBubbles = 23;
// The shower rinses bubbles 0 .. kRinsedBubbles - 1 (the last one never takes part).
inline constexpr int kRinsedBubbles = 29;
inline constexpr engine::Vec2 kBubbleWaiting{384, 7300000};
inline constexpr engine::Vec2 kBubbleAt[kPlacedBubbles] = {
    {206, 290}, {212, 379}, {251, 480}, {179, 498}, {168, 578}, {164, 717}, {223, 836}, {316, 903},
    {421, 905}, {337, 825}, {454, 791}, {520, 857}, {537, 726}, {590, 767}, {591, 647}, {516, 564},
    {576, 538}, {471, 471}, {530, 432}, {460, 371}, {527, 327}, {453, 280}, {547, 260},
};

// Water drops: 35 sprites made off-screen; drops 1 to 30 are then moved onto the hair.
// The hot water bowl starts drops 0 .. kStartedDrops - 1, so drop 0 runs off-screen and
// drop 30 stays hidden.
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
