/*
 * Decides whether a rendered frame still looks like its stored picture. A frame is first averaged
 * down, then either saved as the new reference or compared with the one on disk by mean channel
 * difference. Errors travel as values: an empty image stands for nothing usable, a huge difference
 * for images that can't be compared, and the result's message explains a failure to the test that
 * prints it.
 */
#include "FrameCompare.h"

#include "engine/textures/ImageDecoder.h"
#include "platform/sdl/PngWriter.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace salon::render_test {

std::uint32_t pixelAt(const engine::Image& image, int x, int y) {
    // The index is not checked, so x and y must lie inside the image.
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return static_cast<std::uint32_t>(image.rgba[i]) << 24 |
           static_cast<std::uint32_t>(image.rgba[i + 1]) << 16 |
           static_cast<std::uint32_t>(image.rgba[i + 2]) << 8 | image.rgba[i + 3];
}

engine::Image downscale(const engine::Image& image, int factor) {
    engine::Image out;
    // Returns an empty image for a factor below 1, which also keeps the divisions below from
    // dividing by zero, and for an image that would shrink to no pixels.
    if (factor < 1 || image.width < factor || image.height < factor) {
        return out;
    }
    out.width = image.width / factor;
    out.height = image.height / factor;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    // Widened before multiplying by the width, so the offset into a large image is
                    // not computed in int.
                    const std::size_t row = static_cast<std::size_t>(y * factor + dy) * image.width;
                    for (int dx = 0; dx < factor; ++dx) {
                        sum += image.rgba[(row + x * factor + dx) * 4 + c];
                    }
                }
                // Adding half the area rounds to nearest: with factor 2 a sum of 10 gives (10 + 2)
                // / 4 = 3, where plain division would give 2 and darken the picture.
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return out;
}

double meanAbsDiff(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() ||
        a.rgba.empty()) {
        // Far above any tolerance, so a mismatch fails without a separate check. Two empty images
        // also end here and don't count as equal.
        return 1e9;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    }
    // Averaged over channels, not pixels: one channel of four off by 6 in every pixel gives 1.5,
    // which already fails because matchReference asks for less than the tolerance.
    return sum / static_cast<double>(a.rgba.size());
}

engine::Image loadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator are needed; without them the line would
    // declare a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    engine::Image image;
    // A file that can't be opened yields no bytes, so the caller gets an empty image and no
    // exception.
    if (!bytes.empty()) {
        engine::ImageDecoder::decodePng(bytes.data(), bytes.size(), image);
    }
    return image;
}

ReferenceResult matchReference(const std::string& name, const engine::Image& frame) {
    namespace fs = std::filesystem;
    const engine::Image small = downscale(frame, kReferenceDownscale);
    const fs::path reference = fs::path(SALON_RENDER_REFERENCES) / (name + ".png");
    ReferenceResult result;

    const char* update = std::getenv("SALON_UPDATE_REFERENCES");
    // Only the exact value "1" rewrites references; anything else compares as usual. This branch
    // returns before the old picture is read, so a missing or outdated one doesn't matter.
    if (update && std::string(update) == "1") {
        std::string error;
        result.ok = engine::sdl::PngWriter::write(reference.string(), small, &error);
        result.message = result.ok ? "reference written: " + reference.string() : error;
        return result;
    }

    const engine::Image expected = loadPng(reference.string());
    if (expected.rgba.empty()) {
        // ok keeps its default of false here, so a forgotten reference fails the test and isn't
        // created silently.
        result.message = "no reference " + reference.string() +
                         " (run with SALON_UPDATE_REFERENCES=1 to make it, then look at it)";
        return result;
    }
    result.diff = meanAbsDiff(small, expected);
    result.ok = result.diff < kReferenceTolerance;
    if (!result.ok) {
        const fs::path actual = fs::path(SALON_RENDER_OUTPUT) / (name + ".actual.png");
        fs::create_directories(actual.parent_path());
        // The kept picture is the downscaled one, so it can be laid directly beside the reference.
        engine::sdl::PngWriter::write(actual.string(), small);
        result.message = "frame differs from " + reference.string() + " by " +
                         std::to_string(result.diff) + " (kept as " + actual.string() + ")";
    }
    return result;
}

} // namespace salon::render_test
