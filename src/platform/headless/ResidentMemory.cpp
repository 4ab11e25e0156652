#include "platform/headless/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

namespace engine::headless {

std::size_t ResidentMemory::bytes() {
    // Linux: the second field of /proc/self/statm is the resident size in pages.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) {
        return 0;
    }
    unsigned long total = 0, resident = 0;
    const bool read = std::fscanf(f, "%lu %lu", &total, &resident) == 2;
    std::fclose(f);
    const long page = ::sysconf(_SC_PAGESIZE);
    return read && page > 0 ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(page)
                            : 0;
}

} // namespace engine::headless
