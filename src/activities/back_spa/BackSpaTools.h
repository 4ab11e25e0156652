#pragma once

#include "activities/shell/Stage.h"
#include "activities/shell/ToolDef.h"
#include "engine/core/Geometry.h"

#include <array>
#include <limits>

namespace back_spa {

// The pictures on the strip pages, in the order each page makes them.
enum ToolRow : int {
    kOilBottle,
    kSoap,
    kSteamer,
    kCreamBottle,
    kBrush,
    kTowel,
    kIcePlate,
    kIceCube1,
    kIceCube2,
    kIceCube3,
    kBowl,
    kFlower,
    kRowCount,
};

inline constexpr int kCubes = 3;

// A tool on its page rests at 500 and is dragged at 5000, above every other tool.
inline constexpr int kRestZ = 500;
inline constexpr int kDragZ = 5000;

// clang-format off
inline constexpr std::array<ToolDef, kRowCount> kTools{{
    // page 1: golden oil, soap (placed in window points by its tool), steamer
    {.page = 1, .stripImage = "Back_spa_cream-button.png", .heldImage = "Back_spa_cream-.png", .home = {198, 212}, .z = kRestZ, .restZ = kRestZ},
    {.page = 1, .stripImage = "Back_spa_soap button.png", .heldImage = "Back_spa_soap.png", .home = {259, 180}, .z = kRestZ, .restZ = kRestZ},
    {.page = 1, .stripImage = "Back_spa_steam-button.png", .heldImage = "Back_spa_steam.png", .home = {532, 226}, .z = kRestZ, .restZ = kRestZ},
    // page 2: the cream bottle (a tap makes the brush hop), brush, towel
    {.page = 2, .stripImage = "Back_spa_cream_bottle_2.png", .home = {192, 207}, .z = kRestZ},
    {.page = 2, .stripImage = "Back_spa_brush-button.png", .heldImage = "Back_spa_brush.png", .home = {286, 173}, .z = kDragZ, .restZ = kRestZ},
    {.page = 2, .stripImage = "Back_spa_towel-button.png", .heldImage = "Back_spa_towel.png", .home = {532, 193}, .z = kRestZ, .restZ = kRestZ},
    // page 3: the ice plate, its three cubes, the bowl and its flower
    {.page = 3, .stripImage = "Back_spa_ice-plate.png", .home = {193, 171}, .z = kRestZ},
    {.page = 3, .stripImage = "Back_spa_ice.png", .home = {182, 238}, .z = kRestZ, .restZ = kRestZ},
    {.page = 3, .stripImage = "Back_spa_ice.png", .home = {148, 186}, .z = kRestZ, .restZ = kRestZ},
    {.page = 3, .stripImage = "Back_spa_ice.png", .home = {224, 186}, .z = kRestZ, .restZ = kRestZ},
    {.page = 3, .stripImage = "Back_spa_bowl-button.png", .home = {532, 185}, .z = kRestZ},
    {.page = 3, .stripImage = "Back_spa_flower.png", .home = {524, 199}, .z = kRestZ, .restZ = kRestZ},
}};
// clang-format on

// The soap's place on page 1, window points: (259 sx + 10, 180 sy + 15).
inline engine::Vec2 soapHome(const Stage& stage) {
    return {259.f * stage.sx() + 10.f, 180.f * stage.sy() + 15.f};
}

// Where the ice marks lie on the back, design points.
inline constexpr std::array<engine::Vec2, kCubes> kTargetAt{{{395, 470}, {352, 404}, {431, 404}}};

// A design rectangle the finger must be in, both ends included; an open side is infinite.
struct Area {
    static constexpr float kOpen = std::numeric_limits<float>::infinity();

    float left = -kOpen;
    float right = kOpen;
    float bottom = -kOpen;
    float top = kOpen;

    // The window point p lies in the area on this stage.
    bool holds(const Stage& stage, const engine::Vec2& p) const {
        return p.x >= left * stage.sx() && p.x <= right * stage.sx() &&
               p.y >= bottom * stage.sy() && p.y <= top * stage.sy();
    }
};

// Where each tool works, design points.
inline constexpr Area kScrubArea{.left = 65, .right = 640, .top = 800};
inline constexpr Area kBrushArea{.left = 200, .right = 640, .top = 600};
inline constexpr Area kWipeArea{.left = 65, .right = 500, .bottom = 200, .top = 700};
// The steamer's and the towel's loops are heard over the middle of the back only.
inline constexpr Area kLoopArea{.left = 200, .right = 600, .top = 600};
inline constexpr Area kFlowerArea{.left = 280, .right = 515, .bottom = 410, .top = 575};
// The oil bottle tilts from this design line up.
inline constexpr float kTiltFromY = 550.f;

} // namespace back_spa
