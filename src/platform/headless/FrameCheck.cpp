/*
 * Has the capture backend draw each frame twice, kept and whole, and counts the pixels where the
 * two disagree. check reports trouble on standard error as it happens and adds to totals that
 * summary later puts into words. Some frames are also compared with a reference drawing; that only
 * feeds the statistics and does not make the check fail.
 */
#include "platform/headless/FrameCheck.h"

#include "engine/textures/Image.h"
#include "platform/launch/FrameCapture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::headless {

namespace {

// Differing frames reported one by one before the rest are only counted.
constexpr std::uint64_t kReported = 5;

} // namespace

bool FrameCheck::check(Node* scene, const Size& framePixels, const std::string& where) {
    ++m_frames;
    Image& kept = m_kept;
    Image& whole = m_whole;
    std::string error;
    if (!m_capture || !m_capture->drawBothWays(scene, framePixels, kept, whole, error)) {
        // Only the first reason is kept and printed, so a backend that cannot draw does not repeat
        // itself on every frame. The failure is recorded each time regardless.
        if (m_error.empty()) {
            m_error = m_capture ? error : "no backend draws frames";
            std::fprintf(stderr, "salon: frame check: %s: %s\n", where.c_str(), m_error.c_str());
        }
        m_failed = true;
        return false;
    }
    // The equal buffer sizes matter below too: memcmp and the pixel loop read both images by the
    // length of `kept`.
    if (kept.width != whole.width || kept.height != whole.height ||
        kept.rgba.size() != whole.rgba.size()) {
        std::fprintf(stderr, "salon: frame check: %s: the two drawings differ in size\n",
                     where.c_str());
        m_failed = true;
        ++m_differingFrames;
        return false;
    }
    // m_frames is already raised for this frame, so subtracting one makes the first frame a
    // sampled one.
    if ((m_frames - 1) % kReferenceEvery == 0) {
        // Reads m_whole as just drawn, so it runs after drawBothWays, and before the return that
        // matching frames take.
        compareWithReference(scene, framePixels);
    }
    // Nearly every frame agrees: one comparison of the whole, the pixel by pixel count only
    // where it does not.
    if (std::memcmp(kept.rgba.data(), whole.rgba.data(), kept.rgba.size()) == 0) {
        return true;
    }
    std::uint64_t pixels = 0;
    int largest = 0;
    int firstX = -1, firstY = -1;
    for (std::size_t i = 0; i + 3 < kept.rgba.size(); i += 4) {
        int d = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            // A pixel's difference is that of its worst channel: 10,20,30,255 against 12,20,25,255
            // gives 5.
            d = std::max(d, std::abs(int{kept.rgba[i + c]} - int{whole.rgba[i + c]}));
        }
        if (d > 0) {
            if (pixels == 0) {
                // With a width of 100, pixel 250 lies at 50,2.
                firstX = static_cast<int>((i / 4) % static_cast<std::size_t>(kept.width));
                firstY = static_cast<int>((i / 4) / static_cast<std::size_t>(kept.width));
            }
            ++pixels;
            largest = std::max(largest, d);
        }
    }
    // Possible only when the differing bytes lie past the last whole pixel.
    if (pixels == 0) {
        return true;
    }
    m_failed = true;
    // The count goes up inside the condition, so frames beyond kReported are still counted. Frames
    // that differed in size use up the same allowance.
    if (++m_differingFrames <= kReported) {
        std::fprintf(stderr,
                     "salon: frame check: %s: %llu pixels differ kept and whole (largest %d, "
                     "first at %d,%d)\n",
                     where.c_str(), static_cast<unsigned long long>(pixels), largest, firstX,
                     firstY);
    }
    m_differingPixels += pixels;
    m_largest = std::max(m_largest, largest);
    return false;
}

void FrameCheck::compareWithReference(Node* scene, const Size& framePixels) {
    // Without a reference of matching size the frame is left out of these statistics, and summary
    // drops its second line if none was compared.
    if (!m_capture->drawReference(scene, framePixels, m_reference) ||
        m_reference.width != m_whole.width || m_reference.height != m_whole.height ||
        m_reference.rgba.size() != m_whole.rgba.size()) {
        return;
    }
    ++m_referenceFrames;
    const std::vector<std::uint8_t>& a = m_whole.rgba;
    const std::vector<std::uint8_t>& b = m_reference.rgba;
    m_referencePixels += a.size() / 4;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
        int d = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            d = std::max(d, std::abs(int{a[i + c]} - int{b[i + c]}));
        }
        if (d > 0) {
            ++m_referenceDiffering;
            // Summed over differing pixels only: differences of 2 and 4 among 100 pixels come out
            // as 2.00% and a mean of 3.0.
            m_referenceSum += static_cast<std::uint64_t>(d);
            m_referenceLargest = std::max(m_referenceLargest, d);
        }
    }
}

std::string FrameCheck::summary() const {
    char line[512];
    std::snprintf(line, sizeof line,
                  "salon: frame check: %llu frames drawn kept and whole, %llu differing (%llu "
                  "pixels, largest difference %d)%s\n",
                  static_cast<unsigned long long>(m_frames),
                  static_cast<unsigned long long>(m_differingFrames),
                  static_cast<unsigned long long>(m_differingPixels), m_largest,
                  m_failed ? "" : ": every frame the same");
    // Copied out before `line` is used again below.
    std::string text = line;
    if (m_referenceFrames > 0) {
        const double share = m_referencePixels ? 100.0 * static_cast<double>(m_referenceDiffering) /
                                                     static_cast<double>(m_referencePixels)
                                               : 0.0;
        const double mean = m_referenceDiffering ? static_cast<double>(m_referenceSum) /
                                                       static_cast<double>(m_referenceDiffering)
                                                 : 0.0;
        std::snprintf(line, sizeof line,
                      "salon: frame check: against SDL's software renderer, %llu frames: %.2f%% "
                      "of pixels differ, by %.1f on average where they do (largest %d)\n",
                      static_cast<unsigned long long>(m_referenceFrames), share, mean,
                      m_referenceLargest);
        text += line;
    }
    return text;
}

} // namespace engine::headless
