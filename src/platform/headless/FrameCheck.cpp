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
        if (m_error.empty()) {
            m_error = m_capture ? error : "no backend draws frames";
            std::fprintf(stderr, "salon: frame check: %s: %s\n", where.c_str(), m_error.c_str());
        }
        m_failed = true;
        return false;
    }
    if (kept.width != whole.width || kept.height != whole.height ||
        kept.rgba.size() != whole.rgba.size()) {
        std::fprintf(stderr, "salon: frame check: %s: the two drawings differ in size\n",
                     where.c_str());
        m_failed = true;
        ++m_differingFrames;
        return false;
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
            d = std::max(d, std::abs(int{kept.rgba[i + c]} - int{whole.rgba[i + c]}));
        }
        if (d > 0) {
            if (pixels == 0) {
                firstX = static_cast<int>((i / 4) % static_cast<std::size_t>(kept.width));
                firstY = static_cast<int>((i / 4) / static_cast<std::size_t>(kept.width));
            }
            ++pixels;
            largest = std::max(largest, d);
        }
    }
    if (pixels == 0) {
        return true;
    }
    m_failed = true;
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

std::string FrameCheck::summary() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "salon: frame check: %llu frames drawn kept and whole, %llu differing (%llu "
                  "pixels, largest difference %d)%s\n",
                  static_cast<unsigned long long>(m_frames),
                  static_cast<unsigned long long>(m_differingFrames),
                  static_cast<unsigned long long>(m_differingPixels), m_largest,
                  m_failed ? "" : ": every frame the same");
    return line;
}

} // namespace engine::headless
