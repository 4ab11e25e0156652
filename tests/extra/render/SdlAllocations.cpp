/*
 * Puts wrappers around SDL's allocators: each request passes through admit, which records its size
 * even when refusing it, and the saved original function then serves it.
 */
#include "SdlAllocations.h"

#include <SDL.h>

#include <atomic>

namespace salon::render_test {

namespace {

std::atomic<std::size_t> g_largest{0};
SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;

bool admit(std::size_t bytes) {
    std::size_t seen = g_largest.load();
    // A failed exchange reloads seen, so the loop ends once another thread has stored a larger
    // size.
    while (bytes > seen && !g_largest.compare_exchange_weak(seen, bytes)) {
    }
    return bytes <= kRefusedBytes;
}

void* countedMalloc(std::size_t bytes) {
    return admit(bytes) ? g_malloc(bytes) : nullptr;
}

void* countedCalloc(std::size_t count, std::size_t size) {
    // A product that would overflow counts as SIZE_MAX and is refused; testing size first avoids
    // dividing by zero.
    const std::size_t bytes = size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    return admit(bytes) ? g_calloc(count, size) : nullptr;
}

void* countedRealloc(void* p, std::size_t bytes) {
    // On refusal the old block at p stays valid, as realloc promises.
    return admit(bytes) ? g_realloc(p, bytes) : nullptr;
}

// Installed during static initialisation, before anything has called into SDL.
const bool g_installed = [] {
    // The originals must be saved first, since the wrappers call them.
    SDL_GetMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    return SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, g_free) == 0;
}();

} // namespace

bool countingSdlAllocations() {
    return g_installed;
}

std::size_t largestSdlAllocation() {
    return g_largest.load();
}

void resetLargestSdlAllocation() {
    g_largest = 0;
}

} // namespace salon::render_test
