#pragma once

#include "engine/core/Geometry.h"
#include "engine/textures/Image.h"

#include <cstdint>
#include <string>

namespace engine {

class FrameCapture;
class Node;

namespace headless {

// `--frame-check`: every frame checked is drawn twice by the backend, once keeping what it
// can of the frame before and once whole, and the two must agree pixel for pixel. Counts
// what it saw; the first few differing frames are reported as they happen.
class FrameCheck {
public:
    // `capture` is not owned; null or a backend that cannot draw twice: every check fails.
    explicit FrameCheck(FrameCapture* capture) : m_capture(capture) {}

    // Draws and compares the running scene at `framePixels`; `where` names the frame in a
    // report. False when the two drawings differ or could not be made.
    bool check(Node* scene, const Size& framePixels, const std::string& where);

    bool failed() const { return m_failed; }
    std::uint64_t frames() const { return m_frames; }
    // One line: frames checked, frames and pixels that differed, the largest difference;
    // and a second, when the backend has a renderer of its own, of how far the frames
    // drawn whole stood from it (a statistic: never a failure).
    std::string summary() const;

    // Every this many frames checked, the frame is drawn by the backend's own renderer too.
    static constexpr std::uint64_t kReferenceEvery = 8;

private:
    // The frame drawn whole (m_whole) against the backend's own renderer, when it has one.
    void compareWithReference(Node* scene, const Size& framePixels);

    FrameCapture* m_capture;
    bool m_failed = false;
    std::uint64_t m_frames = 0;
    std::uint64_t m_differingFrames = 0;
    std::uint64_t m_differingPixels = 0;
    int m_largest = 0;
    std::string m_error;
    // Against the backend's own renderer: frames and pixels compared, pixels that differ,
    // the sum of their largest channel differences, and the largest.
    std::uint64_t m_referenceFrames = 0;
    std::uint64_t m_referencePixels = 0;
    std::uint64_t m_referenceDiffering = 0;
    std::uint64_t m_referenceSum = 0;
    int m_referenceLargest = 0;
    Image m_reference;
    // The last pair drawn, kept so that their memory is reused.
    Image m_kept;
    Image m_whole;
};

} // namespace headless
} // namespace engine
