// Where each tool works: the design rectangles at their edges, on a window whose two
// ratios differ, so that an x bound scaled by H / 1024 (or a y bound by W / 768) shows.
#include "BackSpaTest.h"

#include <ostream>

namespace salon::test {
namespace {

class AreaFixture : public BackSpaTest {
protected:
    // sx = 1.5, sy = 1.25: every bound below lands on an exact window point.
    AreaFixture() : BackSpaTest({1152.f, 1280.f}) {}
};

// What shows that the tool worked on its one move.
enum class Probe { Foam, Cream, Wipe, SteamLoop, RubLoop, Tilt, Flowers };

struct AreaCase {
    const char* name;
    back_spa::ToolRow row;
    engine::Vec2 at;
    Probe probe;
    bool inside;
};

std::ostream& operator<<(std::ostream& out, const AreaCase& c) {
    return out << c.name;
}

class WorkAreas : public AreaFixture, public ::testing::WithParamInterface<AreaCase> {
protected:
    bool worked(const AreaCase& c) {
        switch (c.probe) {
        case Probe::Foam:
            return state().foam->getOpacity() == 5;
        case Probe::Cream:
            return state().cream->getOpacity() == 5;
        case Probe::Wipe:
            // The oil stream follows the towel where it wipes.
            return state().oilStream->getPosition() == window(c.at);
        case Probe::SteamLoop:
            return looping("golden liquid remover.mp3");
        case Probe::RubLoop:
            return looping("towel rub.mp3");
        case Probe::Tilt:
            return tool(back_spa::kOilBottle)->getRotation() == 30.f;
        case Probe::Flowers:
            return state().flowersPlaced && state().backFlowers->isVisible();
        }
        return false;
    }
};

TEST_P(WorkAreas, AtTheEdge) {
    const AreaCase& c = GetParam();
    goToPage(back_spa::kTools[c.row].page);
    down(centreOf(tool(c.row)));
    move(c.at);
    EXPECT_EQ(worked(c), c.inside);
    up(c.at);
}

using back_spa::kBrush;
using back_spa::kFlower;
using back_spa::kOilBottle;
using back_spa::kSoap;
using back_spa::kSteamer;
using back_spa::kTowel;

INSTANTIATE_TEST_SUITE_P(
    BackSpa, WorkAreas,
    ::testing::Values(
        // Soap: 65 <= x <= 640, y <= 800.
        AreaCase{"soap_left_edge", kSoap, {65, 500}, Probe::Foam, true},
        AreaCase{"soap_left_of_it", kSoap, {64, 500}, Probe::Foam, false},
        AreaCase{"soap_top_right_corner", kSoap, {640, 800}, Probe::Foam, true},
        AreaCase{"soap_right_of_it", kSoap, {641, 500}, Probe::Foam, false},
        AreaCase{"soap_above_it", kSoap, {300, 801}, Probe::Foam, false},
        AreaCase{"soap_bottom", kSoap, {300, 1}, Probe::Foam, true},
        // Brush: 200 <= x <= 640, y <= 600.
        AreaCase{"brush_left_edge", kBrush, {200, 400}, Probe::Cream, true},
        AreaCase{"brush_left_of_it", kBrush, {199, 400}, Probe::Cream, false},
        AreaCase{"brush_top_right_corner", kBrush, {640, 600}, Probe::Cream, true},
        AreaCase{"brush_right_of_it", kBrush, {641, 400}, Probe::Cream, false},
        AreaCase{"brush_above_it", kBrush, {400, 601}, Probe::Cream, false},
        // Towel wiping: 65 <= x <= 500, 200 <= y <= 700.
        AreaCase{"towel_bottom_left_corner", kTowel, {65, 200}, Probe::Wipe, true},
        AreaCase{"towel_left_of_it", kTowel, {64, 400}, Probe::Wipe, false},
        AreaCase{"towel_below_it", kTowel, {300, 199}, Probe::Wipe, false},
        AreaCase{"towel_top_right_corner", kTowel, {500, 700}, Probe::Wipe, true},
        AreaCase{"towel_right_of_it", kTowel, {501, 400}, Probe::Wipe, false},
        AreaCase{"towel_above_it", kTowel, {300, 701}, Probe::Wipe, false},
        // Steamer and towel sounds: 200 <= x <= 600, y <= 600.
        AreaCase{"steam_sound_left_edge", kSteamer, {200, 300}, Probe::SteamLoop, true},
        AreaCase{"steam_sound_right_edge", kSteamer, {600, 600}, Probe::SteamLoop, true},
        AreaCase{"steam_sound_right_of_it", kSteamer, {601, 300}, Probe::SteamLoop, false},
        AreaCase{"steam_sound_above_it", kSteamer, {400, 601}, Probe::SteamLoop, false},
        AreaCase{"rub_sound_top_left_corner", kTowel, {200, 600}, Probe::RubLoop, true},
        AreaCase{"rub_sound_left_of_it", kTowel, {199, 300}, Probe::RubLoop, false},
        AreaCase{"rub_sound_right_of_it", kTowel, {601, 300}, Probe::RubLoop, false},
        // Oil bottle: tilted from y = 550 up.
        AreaCase{"oil_at_550", kOilBottle, {400, 550}, Probe::Tilt, true},
        AreaCase{"oil_below_550", kOilBottle, {400, 549}, Probe::Tilt, false},
        // Flower: 280 <= x <= 515, 410 <= y <= 575, both ends included.
        AreaCase{"flower_bottom_left_corner", kFlower, {280, 410}, Probe::Flowers, true},
        AreaCase{"flower_top_right_corner", kFlower, {515, 575}, Probe::Flowers, true},
        AreaCase{"flower_left_of_it", kFlower, {279, 410}, Probe::Flowers, false},
        AreaCase{"flower_below_it", kFlower, {400, 409}, Probe::Flowers, false},
        AreaCase{"flower_right_of_it", kFlower, {516, 500}, Probe::Flowers, false},
        AreaCase{"flower_above_it", kFlower, {400, 576}, Probe::Flowers, false}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace salon::test
