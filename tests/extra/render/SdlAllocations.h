#pragma once

#include <cstddef>

namespace salon::render_test {

// SDL's own allocations in this test program go through a counter installed before main:
// the largest single request since the last reset, so a test can show that drawing never
// asked SDL for a huge buffer. Requests above kRefusedBytes are refused (SDL reports out of
// memory), so a renderer fault fails the test at once instead of taking the machine's memory.
inline constexpr std::size_t kRefusedBytes = std::size_t(512) << 20;

// False when SDL refused the counter (then nothing is counted).
bool countingSdlAllocations();
std::size_t largestSdlAllocation();
void resetLargestSdlAllocation();

} // namespace salon::render_test
