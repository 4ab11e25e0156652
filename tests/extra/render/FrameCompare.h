#pragma once

#include "engine/textures/Image.h"

#include <cstdint>
#include <string>

namespace salon::render_test {

// Box-filters `image` down by `factor` on both axes (sides not divisible drop their rest).
engine::Image downscale(const engine::Image& image, int factor);

// Mean absolute difference per channel (0..255) over R, G, B and A; a large number when
// the sizes differ.
double meanAbsDiff(const engine::Image& a, const engine::Image& b);

engine::Image loadPng(const std::string& path);

// RGBA of one pixel of a frame (0xRRGGBBAA).
std::uint32_t pixelAt(const engine::Image& image, int x, int y);

// Frames are compared at a quarter of their size with stored references, within this mean
// difference: loose enough for rounding between SDL versions, tight enough that a wrong
// transform, z-order, tint, opacity or blend of one fixture element exceeds it.
inline constexpr int kReferenceDownscale = 4;
inline constexpr double kReferenceTolerance = 1.5;

struct ReferenceResult {
    bool ok = false;
    double diff = 0.0;
    std::string message;
};

// Compares the downscaled `frame` with reference NAME.png. With SALON_UPDATE_REFERENCES=1
// in the environment the reference is (re)written from the frame instead; a missing
// reference fails with a hint. A failing frame is kept beside the build for inspection.
ReferenceResult matchReference(const std::string& name, const engine::Image& frame);

} // namespace salon::render_test
