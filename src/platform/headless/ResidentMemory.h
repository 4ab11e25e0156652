#pragma once

#include <cstddef>

namespace engine::headless {

// The resident memory of this process, in bytes (0 where the system does not say).
class ResidentMemory {
public:
    static std::size_t bytes();
};

} // namespace engine::headless
