#include "assets/AssetManifest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace salon::test {
namespace {

const std::filesystem::path kSourceDir = SALON_SOURCE_DIR;

// Axis-aligned box in design points.
struct Box {
    double x0, y0, x1, y1;
    bool contains(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    double overlap(const Box& o) const {
        double w = std::min(x1, o.x1) - std::max(x0, o.x0);
        double h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? w * h : 0;
    }
    double area() const { return (x1 - x0) * (y1 - y0); }
};

// Box of a centred picture of size (w, h) at (x, y), scaled (sx, sy), optionally turned a
// quarter: a 90-degree turn swaps the scaled width and height.
Box placed(const ManifestEntry& e, double x, double y, double sx, double sy, bool quarter) {
    double w = e.width * sx, h = e.height * sy;
    if (quarter)
        std::swap(w, h);
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

class HitShapes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_manifest.load(kSourceDir / "assets" / "manifest", error)) << error;
    }
    const ManifestEntry& image(const char* name) {
        const ManifestEntry* e = m_manifest.find(name);
        EXPECT_NE(e, nullptr) << name;
        static const ManifestEntry none{"image", "", 1, 1, {}, 0, {}};
        return e ? *e : none;
    }
    AssetManifest m_manifest;
};

// The title screen's four invisible areas (turned a quarter, scaled per girl) decide which
// girl a tap picks: each must lie on its own girl and no tap may pick two girls.
TEST_F(HitShapes, TitleScreenAreasEachCoverOneGirl) {
    const ManifestEntry& dummy = image("Dummy.png");
    struct Girl {
        const char* picture;
        double x, y;        // girl's centre
        double ax, ay, asx; // her hit area's centre and horizontal scale (vertical 0.8)
    } girls[] = {
        {"mainScreen_character_1.png", 430, -15, 400, 120, 1.3},
        {"mainScreen_character_2.png", 685, 125, 655, 130, 1.3},
        {"mainScreen_character_3.png", 385, 410, 385, 580, 0.35},
        {"mainScreen_character_4.png", 180, 200, 150, 200, 1.3},
    };
    std::vector<Box> areas, bodies;
    for (const auto& g : girls) {
        areas.push_back(placed(dummy, g.ax, g.ay, g.asx, 0.8, true));
        bodies.push_back(placed(image(g.picture), g.x, g.y, 1, 1, false));
    }
    for (size_t k = 0; k < areas.size(); ++k) {
        SCOPED_TRACE(girls[k].picture);
        // The area lies mostly on its own girl's picture.
        EXPECT_GT(areas[k].overlap(bodies[k]), 0.6 * areas[k].area());
        EXPECT_TRUE(bodies[k].contains(girls[k].ax, girls[k].ay));
        for (size_t j = 0; j < areas.size(); ++j) {
            if (j == k)
                continue;
            EXPECT_EQ(areas[k].overlap(areas[j]), 0) << "overlaps area of " << girls[j].picture;
            EXPECT_FALSE(areas[j].contains(girls[k].x, girls[k].y))
                << "a tap on this girl's centre also picks " << girls[j].picture;
        }
    }
}

// Face makeover: the creams test the touch marker against the purple mask, the shower's jet
// against the face zone (Dummy.png at half width, 0.8 height). The zone must lie inside the
// mask, and the mask must take in the pimples and drops the player treats.
TEST_F(HitShapes, MakeoverFaceZoneLiesInsideTheFaceMask) {
    Box mask = placed(image("make0ver_purple_mask.png"), 385, 552, 1, 1, false);
    Box zone = placed(image("Dummy.png"), 370, 550, 0.5, 0.8, false);
    EXPECT_EQ(zone.overlap(mask), zone.area());
    const double facePoints[][2] = {{246, 459}, {271, 410}, {526, 481}, {434, 721},
                                    {382, 386}, {536, 548}, {229, 661}, {499, 667}};
    for (const auto& p : facePoints)
        EXPECT_TRUE(mask.contains(p[0], p[1])) << p[0] << "," << p[1];
    // The tweezer's tip (the marker at 0.1) is smaller than one stray hair's spacing (14).
    const ManifestEntry& marker = image("Makeover_dummy_hide.png");
    EXPECT_LT(marker.width * 0.1, 14);
    EXPECT_LT(marker.height * 0.1, 14);
}

// Item strips rest with their top at 900; a thumbnail fires only when a tap ends between 90
// and 860. With thumbnail height h (texture), spacing s, height adjustment d and vertical
// factor f, the column's middle is 882.5 - 2.5 (h + d), and the outer thumbnails' centres lie
// (5 h f + 4 s) / 2 - h f / 2 above and below it. Every thumbnail's centre must be tappable.
TEST_F(HitShapes, ItemStripThumbnailsAreAllTappable) {
    struct Strip {
        const char* firstThumbnail;
        double s, d, f;
    } strips[] = {
        // makeup
        {"hair_thumb_(1).png", -20, -35, 1},
        {"EYEBALL_1.png", 20, 16, 1},
        {"eye_shadow_thumb_(1).png", 50, 25, 1},
        {"EYE_BROW_1.png", 4, -15, 1},
        {"LIPSTICK_1.png", -5, -60, 0.85},
        {"blush_thumb_1.png", -5, -15, 1},
        {"EARING_THUMB_1.png", -20, -70, 0.8},
        {"NECKLESS_THUMB_1.png", -30, -35, 1},
        {"dress_thumb_(1).png", 10, 10, 1},
        {"CROWN_THUMB_1.png", 5, 10, 1},
        // dress-up
        {"hair_thumb_(1).png", -15, -35, 1},
        {"NECKLESS_THUMB_1.png", -15, -35, 1},
        {"DressUP_dress_thumb_ (1).png", 10, 10, 1},
        {"DressUp_bottom_thumb_ (1).png", 8, 10, 1},
        {"dressup_top_thumb_ (1).png", 5, 10, 1},
        {"shoes_thumb_ (1).png", 5, -10, 1},
        {"magick_stick_thumb_ (1).png", -15, -50, 0.85},
        {"winge_thumb_ (1).png", 5, 10, 1},
    };
    for (const auto& strip : strips) {
        const ManifestEntry& thumb = image(strip.firstThumbnail);
        double h = thumb.height;
        double middle = 882.5 - 2.5 * (h + strip.d);
        double reach = (5 * h * strip.f + 4 * strip.s) / 2 - h * strip.f / 2;
        EXPECT_LT(middle + reach, 860) << strip.firstThumbnail << " top thumbnail";
        EXPECT_GT(middle - reach, 90) << strip.firstThumbnail << " bottom thumbnail";
        // The column fits in the band right of x 660.
        EXPECT_LE(thumb.width, 2 * (768 - 715)) << strip.firstThumbnail;
    }
}

} // namespace
} // namespace salon::test
