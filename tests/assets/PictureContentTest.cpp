#include "assets/AssetManifest.h"

#include "engine/textures/ImageDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace salon::test {
namespace {

const std::filesystem::path kSourceDir = SALON_SOURCE_DIR;
const std::filesystem::path kPackDir = SALON_TEST_ASSETS;

engine::Image loadPicture(const std::string& name) {
    std::ifstream in(kPackDir / name, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    engine::Image image;
    engine::ImageDecoder::decodePng(bytes.data(), bytes.size(), image);
    return image;
}

using Rgb = std::array<double, 3>;

// Mean colour of what is drawn, each pixel weighted by its opacity.
Rgb inkColour(const engine::Image& image) {
    Rgb sum{};
    double weight = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const double a = image.rgba[i + 3];
        for (int c = 0; c < 3; ++c)
            sum[c] += image.rgba[i + c] * a;
        weight += a;
    }
    for (double& v : sum)
        v = weight > 0 ? v / weight : 0;
    return sum;
}

// What a glance takes in: the picture laid on white and shrunk to 8 by 8 cells.
std::vector<double> glance(const engine::Image& image) {
    constexpr int kCells = 8;
    std::vector<double> cells(kCells * kCells * 3, 0.0);
    std::vector<int> counts(kCells * kCells, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            const double a = image.rgba[i + 3] / 255.0;
            const int cell = (y * kCells / image.height) * kCells + x * kCells / image.width;
            for (int c = 0; c < 3; ++c)
                cells[cell * 3 + c] += image.rgba[i + c] * a + 255 * (1 - a);
            ++counts[cell];
        }
    }
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] /= std::max(1, counts[k / 3]);
    return cells;
}

double glanceDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        sum += std::abs(a[k] - b[k]);
    return sum / static_cast<double>(a.size());
}

double colourDistance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// Pictures that differ only in their last number ("hair-%d.png", "dress_ (%d).png"),
// grouped by that pattern, number -> name.
std::map<std::string, std::map<int, std::string>> numberedFamilies(const AssetManifest& manifest,
                                                                   const std::string& kind) {
    std::map<std::string, std::map<int, std::string>> families;
    for (const auto& e : manifest.entries()) {
        if (e.type != "image" || e.kind != kind)
            continue;
        const std::size_t last = e.name.find_last_of("0123456789");
        if (last == std::string::npos)
            continue;
        std::size_t first = last;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(e.name[first - 1])))
            --first;
        const std::string pattern = e.name.substr(0, first) + "%d" + e.name.substr(last + 1);
        families[pattern][std::stoi(e.name.substr(first, last + 1 - first))] = e.name;
    }
    return families;
}

bool numberedFrom1To(const std::map<int, std::string>& family, int last) {
    if (static_cast<int>(family.size()) != last)
        return false;
    int expected = 1;
    for (const auto& [number, name] : family) {
        if (number != expected++)
            return false;
    }
    return true;
}

class PictureContent : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_manifest.load(kSourceDir / "assets" / "manifest", error)) << error;
    }
    AssetManifest m_manifest;
};

// A hit shape is compared by its box only: any visible pixel would show on screen. A
// background with a translucent pixel would let the clear colour through.
TEST_F(PictureContent, HitShapesAreInvisibleAndBackgroundsOpaque) {
    for (const auto& e : m_manifest.entries()) {
        if (e.type != "image" || (e.kind != "hit" && e.kind != "background"))
            continue;
        const engine::Image image = loadPicture(e.name);
        ASSERT_FALSE(image.rgba.empty()) << e.name;
        std::size_t wrong = 0;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            wrong += e.kind == "hit" ? image.rgba[i] != 0 : image.rgba[i] != 255;
        EXPECT_EQ(wrong, 0u) << e.name << (e.kind == "hit" ? " shows pixels" : " has holes");
    }
}

// The five items of a family (five dresses, five lipsticks ...) must be told apart: the
// worn pictures by the colour of what they draw, the strip thumbnails at a glance.
TEST_F(PictureContent, TheFiveItemsOfAFamilyDiffer) {
    struct Rule {
        const char* kind;
        double minimum;
        bool byGlance;
    } rules[] = {{"item", 20.0, false}, {"thumb", 4.0, true}};
    for (const auto& rule : rules) {
        int checked = 0;
        for (const auto& [pattern, family] : numberedFamilies(m_manifest, rule.kind)) {
            if (!numberedFrom1To(family, 5))
                continue; // animation frames, hairs and other series are not item families
            ++checked;
            std::vector<engine::Image> pictures;
            for (const auto& [number, name] : family)
                pictures.push_back(loadPicture(name));
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                    const double d =
                        rule.byGlance
                            ? glanceDistance(glance(pictures[i]), glance(pictures[j]))
                            : colourDistance(inkColour(pictures[i]), inkColour(pictures[j]));
                    EXPECT_GE(d, rule.minimum)
                        << pattern << ": items " << i + 1 << " and " << j + 1;
                }
            }
        }
        EXPECT_GT(checked, 0) << "no " << rule.kind << " family found";
    }
}

// The girl chosen on the title screen must be recognisable in every activity.
TEST_F(PictureContent, TheFourGirlsDifferInEveryPose) {
    int poses = 0;
    for (const auto& [pattern, girls] : numberedFamilies(m_manifest, "character")) {
        if (!numberedFrom1To(girls, 4))
            continue;
        ++poses;
        std::vector<std::vector<double>> looks;
        for (const auto& [number, name] : girls)
            looks.push_back(glance(loadPicture(name)));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            for (std::size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_GE(glanceDistance(looks[i], looks[j]), 4.0)
                    << pattern << ": girls " << i + 1 << " and " << j + 1;
        }
    }
    EXPECT_GT(poses, 0) << "no girl found in the manifest";
}

} // namespace
} // namespace salon::test
