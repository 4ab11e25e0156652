/*
 * Feeds FrameCheck from fake backends whose 4x2 images are filled by hand, so that each pixel
 * count and difference in the summary is known beforehand. A call to check has the backend draw
 * the frame both ways and returns the verdict on it; failed() and summary() are read afterwards
 * for the whole series. A mismatch or a refused drawing fails the check, while distance from a
 * reference renderer is only reported.
 */
#include "platform/headless/FrameCheck.h"

#include "engine/textures/Image.h"
#include "platform/launch/FrameCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::headless {
namespace {

// Hands out two 4x2 frames; `differ` lists bytes the kept one has changed by `by`.
class TwoWays final : public FrameCapture {
public:
    // Indexes into the RGBA bytes, four to a pixel, so 0 to 31 for the eight pixels.
    std::vector<std::size_t> differ;
    int by = 1;
    bool refuse = false;
    bool capture(Node*, const Size&, const std::string&, std::string&) override { return false; }
    bool drawBothWays(Node*, const Size&, Image& kept, Image& whole, std::string& error) override {
        if (refuse) {
            error = "no canvas";
            return false;
        }
        whole = {4, 2, std::vector<std::uint8_t>(32, 100)};
        // Copied before the changes below, so the two images differ in the listed bytes and
        // nowhere else.
        kept = whole;
        for (std::size_t i : differ) {
            kept.rgba[i] = static_cast<std::uint8_t>(kept.rgba[i] + by);
        }
        return true;
    }
};

TEST(FrameCheck, FailsOnAnyDifferingPixelAndCountsThem) {
    struct Case {
        const char* name;
        std::vector<std::size_t> differ;
        int by;
        bool same;
        const char* summary;
    };
    // Byte 6 lies in pixel 1 (6 / 4) and byte 3 is the alpha of pixel 0. Bytes 0 and 1 share pixel
    // 0 and byte 31 is in pixel 7, so three changed bytes make two pixels.
    const Case cases[] = {
        {"the same", {}, 0, true, "1 frames drawn kept and whole, 0 differing (0 pixels"},
        {"one channel of one pixel off by one",
         {6},
         1,
         false,
         "1 differing (1 pixels, largest difference 1)"},
        {"alpha alone", {3}, 9, false, "1 differing (1 pixels, largest difference 9"},
        {"two channels of one pixel, one of another", {0, 1, 31}, 4, false, "(2 pixels"},
    };
    for (const Case& c : cases) {
        TwoWays backend;
        backend.differ = c.differ;
        backend.by = c.by;
        // A new check for each case, since the summaries expect a count of one frame.
        FrameCheck check(&backend);
        EXPECT_EQ(check.check(nullptr, {4.f, 2.f}, "frame 1"), c.same) << c.name;
        EXPECT_EQ(check.failed(), !c.same) << c.name;
        EXPECT_NE(check.summary().find(c.summary), std::string::npos)
            << c.name << ": " << check.summary();
    }
}

// A backend with a renderer of its own: how far the frames stand from it is reported, on
// the frames it draws, and never fails the check.
TEST(FrameCheck, TheBackendsOwnRendererIsAStatisticNotAFailure) {
    // Kept and whole are equal here, so any difference reported can come only from drawReference.
    class WithReference final : public FrameCapture {
    public:
        int drawn = 0;
        bool capture(Node*, const Size&, const std::string&, std::string&) override {
            return false;
        }
        bool drawBothWays(Node*, const Size&, Image& kept, Image& whole, std::string&) override {
            whole = {4, 2, std::vector<std::uint8_t>(32, 100)};
            kept = whole;
            return true;
        }
        bool drawReference(Node*, const Size&, Image& frame) override {
            ++drawn;
            frame = {4, 2, std::vector<std::uint8_t>(32, 100)};
            frame.rgba[0] = 110; // one pixel of eight off by 10, another by 2
            // Below 100 where the other pixel is above it, so differences must count by size, not
            // sign.
            frame.rgba[9] = 98;
            return true;
        }
    } backend;
    FrameCheck check(&backend);
    // One frame more than the interval: the first frame and the one kReferenceEvery later get a
    // reference, which makes the two draws expected below.
    for (std::uint64_t f = 0; f < FrameCheck::kReferenceEvery + 1; ++f) {
        EXPECT_TRUE(check.check(nullptr, {4.f, 2.f}, "frame"));
    }
    EXPECT_FALSE(check.failed());
    EXPECT_EQ(backend.drawn, 2);
    EXPECT_NE(check.summary().find("every frame the same\n"), std::string::npos);
    // Two of eight pixels differ in each frame, 25 %, and (10 + 2) / 2 gives the average of 6.0.
    EXPECT_NE(check.summary().find("against SDL's software renderer, 2 frames: 25.00% of pixels "
                                   "differ, by 6.0 on average where they do (largest 10)"),
              std::string::npos)
        << check.summary();

    // Without one, the summary is the one line.
    TwoWays plain;
    // TwoWays does not override drawReference, so there is nothing to compare with.
    FrameCheck alone(&plain);
    alone.check(nullptr, {4.f, 2.f}, "frame");
    EXPECT_EQ(alone.summary().find("SDL"), std::string::npos);
}

TEST(FrameCheck, ABackendThatCannotDrawTwiceFailsTheCheck) {
    TwoWays backend;
    backend.refuse = true;
    FrameCheck check(&backend);
    // A frame that could not be drawn counts as a failure, not as a frame skipped.
    EXPECT_FALSE(check.check(nullptr, {4.f, 2.f}, "frame 1"));
    EXPECT_TRUE(check.failed());
    // A null backend is accepted on construction, and check then returns false.
    FrameCheck none(nullptr);
    EXPECT_FALSE(none.check(nullptr, {4.f, 2.f}, "frame 1"));
}

} // namespace
} // namespace engine::headless
